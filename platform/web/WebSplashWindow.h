#pragma once
#include "platform/SplashWindow.h"
#include "platform/shared/SplashComposition.h"

// The splash in a page: the picture layer, composed here at the splash's
// client size, and the title line, set by the page in its own bold
// sans-serif, both drawn on the page's canvas in a box of the client size in
// page pixels, centred and shrunk to fit a smaller page.
class TWebSplashWindow : public TSplashWindow, private TSplashComposition::TSurface {
public:
  TWebSplashWindow(int ClientWidth, int ClientHeight);
  void SetPicture(const TBitmap& Picture) override { FComposition.SetPicture(Picture); }
  void SetLabel(const TSplashLabel& Label) override { FComposition.SetLabel(Label); }
  void Show() override { Paint(); }
  void Paint() override;

private:
  // The page keeps the picture and the line and draws both at each paint.
  void ShowPictureLayer(const TBitmap& Layer) override;
  void DrawLabel(const TSplashLabel& Label) override;

  int FClientWidth;
  int FClientHeight;
  TSplashComposition FComposition;
};
