// Program start: brings the platform up, shows the splash, creates the main
// window and runs the message loop until it closes.
#include <cstdio>
#include <string>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Resources.h"
#include "app/Unit1.h"
#include "app/Version.h"
#include "app/uSplash.h"
#include "platform/PlatformFactory.h"

int main() {
  std::string Error;
  const std::unique_ptr<TPlatform> Backend = CreatePlatform(Error);
  if (!Backend) {
    std::fprintf(stderr, "gravliths: %s\n", Error.c_str());
    return 1;
  }
  TPlatform& Platform = *Backend;

  TApplication Application(Platform);
  ShowSplash(Platform, GameTitle, GameVersion, SplashDurationMs);

  std::unique_ptr<TMainWindow> Window = Platform.CreateMainWindow();
  if (!Window) {
    std::fprintf(stderr, "gravliths: cannot open the game window\n");
    return 1;
  }
  if (const auto Icon = FindEmbeddedResource("MAINICON")) Window->SetIcon(*Icon);
  TForm1 Form(Platform, Application, std::move(Window), MainWindowCaption());
  Form.FormCreate();
  Form.Window().Show();
  Application.Run(Form);
  return 0;
}
