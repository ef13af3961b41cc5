#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/Timer.h"
#include "platform/SplashWindow.h"

class TPlatform;
struct TEvent;

// The title line: the title with the ASCII letters a to z in capitals and
// every other character unchanged, then two spaces, a dash, two spaces and
// the version after a "v".
std::string SplashTitleText(std::string_view AGameTitle, std::string_view AVersion);

// The splash screen: the title picture with the game's title and version,
// shown before the main window exists until its timer runs out, it is
// clicked or closed, or Enter, Esc or Space is pressed.
class TSplashForm {
public:
  static constexpr int ClientWidth = 960;
  static constexpr int ClientHeight = 540;

  enum TModalResult { mrNone, mrOk, mrCancel };

  // Builds the whole form, hidden; without a window (none could be made) it
  // shows nothing and BeginModal says so.
  static std::unique_ptr<TSplashForm> CreateSplash(TPlatform& Platform, std::string_view AGameTitle,
                                                   std::string_view AVersion, uint32_t ADurationMs);

  // The modal display as steps, for a loop that must not wait: BeginModal
  // shows the form (false when there is nothing to show) and each ModalStep
  // handles what came, waiting at most as long as the platform waits for an
  // event. False once the splash is dismissed; a key that dismissed it and
  // is still held as the game window comes is the shell's to hold back
  // (app/KeyState.h). A request to end the program ends the splash with
  // mrCancel, which ends the program (app/Program.cpp).
  bool BeginModal();
  bool ModalStep();

  void CloseOnTimer();
  // A click on the splash or a request to close its window.
  void CloseOnClick();
  // Dismisses for Enter, Esc and Space only.
  void CloseOnKey(int Key);

  TModalResult ModalResult() const { return FModalResult; }

private:
  TSplashForm(TPlatform& Platform, std::string_view AGameTitle, std::string_view AVersion, uint32_t ADurationMs);
  void LoadPicture();
  void Dismiss();
  void HandleEvent(const TEvent& Event);

  TPlatform& FPlatform;
  std::unique_ptr<TSplashWindow> FWindow;
  TBitmap FImage;  // the picture as shown; empty for a black splash
  TSplashLabel FLblTitle;
  TTimer FTimer;
  TModalResult FModalResult = mrNone;
  bool FPicturePending = false;  // the platform is still decoding the picture
};
