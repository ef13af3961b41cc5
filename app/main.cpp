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
#include "platform/sdl/SdlPlatform.h"

int main() {
  TSdlPlatform Platform;
  if (const std::string Error = Platform.Initialize(); !Error.empty()) {
    std::fprintf(stderr, "gravliths: %s\n", Error.c_str());
    return 1;
  }

  TApplication Application(Platform);
  Application.Initialize();
  Application.MainFormOnTaskBar = true;
  ShowSplash(Platform, GameTitle, GameVersion, SplashDurationMs);

  std::unique_ptr<TMainWindow> Window = Platform.CreateMainWindow();
  if (!Window) {
    std::fprintf(stderr, "gravliths: cannot open the game window\n");
    return 1;
  }
  if (const auto Icon = FindResource("MAINICON")) Window->SetIcon(*Icon);
  TForm1 Form(Platform, Application, std::move(Window), MainWindowCaption());
  Form.FormCreate();
  Form.Window().Show();
  Application.Run(Form);
  return 0;
}
