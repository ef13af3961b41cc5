#include "platform/web/WebMainWindow.h"

#include <string>

#include "platform/web/WebCalls.h"

void TWebMainWindow::SetCaption(std::string_view Caption) { GravlithsWebSetTitle(std::string(Caption).c_str()); }

void TWebMainWindow::Show() { GravlithsWebPresent(nullptr, 0, 0, 0, 0, 0, 0); }

TClientSize TWebMainWindow::ClientSize() const { return {GravlithsWebClientWidth(), GravlithsWebClientHeight()}; }

bool TWebMainWindow::HasKeyboardFocus() const { return GravlithsWebHasFocus() != 0; }

void TWebMainWindow::Present(const TBitmap& Back, const TRect& Picture) {
  FRgba.Convert(Back);
  GravlithsWebPresent(FRgba.Data(), Back.Width, Back.Height, Picture.Left, Picture.Top, Picture.Right,
                      Picture.Bottom);
}
