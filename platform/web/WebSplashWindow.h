#pragma once
#include "platform/SplashWindow.h"

// The splash in a page: the picture, stretched to the splash's client size
// here, and the title line, set by the page in its own bold sans-serif, both
// drawn on the page's canvas in a box of the client size in page pixels,
// centred and shrunk to fit a smaller page.
class TWebSplashWindow : public TSplashWindow {
public:
  TWebSplashWindow(int ClientWidth, int ClientHeight);
  void SetPicture(const TBitmap& Picture) override;
  void SetLabel(const TSplashLabel& Label) override;
  void Show() override { Paint(); }
  void Paint() override;

private:
  int FClientWidth;
  int FClientHeight;
};
