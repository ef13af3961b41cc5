/*
 * Passes the window's calls on to the page. Each Present converts the back buffer to RGBA and
 * hands it over, then lays the touch buttons out for the stage's present size and sends them to go
 * on top.
 */
#include "platform/web/WebMainWindow.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/web/WebCalls.h"

// The copy supplies the closing zero that a string_view need not have.
void TWebMainWindow::SetCaption(std::string_view Caption) { GravlithsWebSetTitle(std::string(Caption).c_str()); }

// A null picture of no size leaves the stage black until the first Present.
void TWebMainWindow::Show() { GravlithsWebPresent(nullptr, 0, 0, 0, 0, 0, 0); }

TClientSize TWebMainWindow::ClientSize() const { return {GravlithsWebClientWidth(), GravlithsWebClientHeight()}; }

bool TWebMainWindow::HasKeyboardFocus() const { return GravlithsWebHasFocus() != 0; }

void TWebMainWindow::Present(const TBitmap& Back, const TRect& Picture) {
  FRgba.Convert(Back);
  GravlithsWebPresent(FRgba.Data(), Back.Width, Back.Height, Picture.Left, Picture.Top, Picture.Right, Picture.Bottom);
  DrawTouchButtons();
}

void TWebMainWindow::DrawTouchButtons() {
  const TClientSize Stage = ClientSize();
  FTouch.Arrange(Stage.Width, Stage.Height);
  if (!FTouch.Shown()) return;
  std::array<int32_t, 4 * TouchButtonCount> Corners;
  for (int Button = 0; Button < TouchButtonCount; ++Button) {
    const TRect& R = FTouch.Buttons()[Button];
    // Four numbers a button: button 2 fills Corners[8] to Corners[11].
    int32_t* Corner = &Corners[4 * static_cast<size_t>(Button)];
    Corner[0] = R.Left;
    Corner[1] = R.Top;
    Corner[2] = R.Right;
    Corner[3] = R.Bottom;
  }
  GravlithsWebTouchButtons(Corners.data(), TouchButtonCount, FTouch.HeldButtons());
}
