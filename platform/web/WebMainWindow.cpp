#include "platform/web/WebMainWindow.h"

#include <string>

#include "platform/web/WebCalls.h"

void TWebMainWindow::SetCaption(std::string_view Caption) { GravlithsWebSetTitle(std::string(Caption).c_str()); }

void TWebMainWindow::Show() {
  const TBitmap Black(1, 1);
  Present(Black);
}

TClientSize TWebMainWindow::ClientSize() const { return {GravlithsWebClientWidth(), GravlithsWebClientHeight()}; }

bool TWebMainWindow::HasKeyboardFocus() const { return GravlithsWebHasFocus() != 0; }

void TWebMainWindow::Present(const TBitmap& Screen) {
  FRgba.Convert(Screen);
  GravlithsWebPresent(FRgba.Data(), Screen.Width, Screen.Height);
}
