#include "app/Program.h"

#include <cstdio>

#include "app/Caption.h"
#include "app/Resources.h"
#include "app/Unit1.h"
#include "app/Version.h"
#include "app/uSplash.h"
#include "platform/Platform.h"

TProgram::TProgram(TPlatform& Platform) : FPlatform(Platform), FApplication(Platform) {}

TProgram::~TProgram() = default;

std::optional<int> TProgram::Step() {
  if (!FSplashOver) {
    // The splash, freed once it is over, before the main window exists.
    if (!FSplash) {
      FSplash = TSplashForm::CreateSplash(FPlatform, GameTitle, GameVersion, SplashDurationMs);
      if (FSplash->BeginModal()) return std::nullopt;
    } else if (FSplash->ModalStep()) {
      return std::nullopt;
    }
    // A request to end the program during the splash ends it here, before
    // the game window or the sound device is opened for a moment.
    const bool Quit = FSplash->ModalResult() == TSplashForm::mrCancel;
    FSplash.reset();
    FSplashOver = true;
    if (Quit) return 0;
    return OpenMainWindow();
  }
  if (FApplication.Step()) return std::nullopt;
  FForm.reset();
  return 0;
}

std::optional<int> TProgram::OpenMainWindow() {
  std::unique_ptr<TMainWindow> Window = FPlatform.CreateMainWindow();
  if (!Window) {
    std::fprintf(stderr, "gravliths: cannot open the game window\n");
    return 1;
  }
  if (const auto Icon = FindEmbeddedResource("MAINICON")) Window->SetIcon(*Icon);
  FForm = std::make_unique<TForm1>(FPlatform, FApplication, std::move(Window), MainWindowCaption());
  FForm->FormCreate();
  FForm->Window().Show();
  return std::nullopt;
}
