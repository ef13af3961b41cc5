#include "platform/web/WebSplashWindow.h"

#include "platform/web/RgbaPixels.h"
#include "platform/web/WebCalls.h"
#include "render/PictureStretch.h"

TWebSplashWindow::TWebSplashWindow(int ClientWidth, int ClientHeight)
    : FClientWidth(ClientWidth), FClientHeight(ClientHeight) {
  SetPicture(TBitmap());
}

void TWebSplashWindow::SetPicture(const TBitmap& Picture) {
  TBitmap Client(FClientWidth, FClientHeight);
  StretchPicture(Picture, Client, FitPictureRect(Picture.Width, Picture.Height, Client.Width, Client.Height));
  TRgbaPixels Rgba;
  Rgba.Convert(Client);
  GravlithsWebSplashPicture(Rgba.Data(), Client.Width, Client.Height);
}

void TWebSplashWindow::SetLabel(const TSplashLabel& Label) {
  GravlithsWebSplashLabel(Label.Text.c_str(), Label.Bounds.Left, Label.Bounds.Top, Label.Bounds.Right,
                          Label.Bounds.Bottom, Label.FontName.c_str(), Label.FontPoints, Label.Bold ? 1 : 0,
                          Label.Color);
}

void TWebSplashWindow::Paint() { GravlithsWebSplashShow(FClientWidth, FClientHeight); }
