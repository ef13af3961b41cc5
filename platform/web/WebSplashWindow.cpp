/*
 * Passes the splash's picture layer and title line to the page, which keeps them, and asks it to
 * show both on Paint. The window serves as the drawing surface of its own composition.
 */
#include "platform/web/WebSplashWindow.h"

#include "platform/web/RgbaPixels.h"
#include "platform/web/WebCalls.h"

TWebSplashWindow::TWebSplashWindow(int ClientWidth, int ClientHeight)
    : FClientWidth(ClientWidth), FClientHeight(ClientHeight), FComposition(ClientWidth, ClientHeight, *this) {
  FComposition.Compose();
}

void TWebSplashWindow::ShowPictureLayer(const TBitmap& Layer) {
  // A local buffer will do, since the page keeps the picture for later paints.
  TRgbaPixels Rgba;
  Rgba.Convert(Layer);
  GravlithsWebSplashPicture(Rgba.Data(), Layer.Width, Layer.Height);
}

void TWebSplashWindow::DrawLabel(const TSplashLabel& Label) {
  GravlithsWebSplashLabel(Label.Text.c_str(), Label.Bounds.Left, Label.Bounds.Top, Label.Bounds.Right,
                          Label.Bounds.Bottom, Label.FontName.c_str(), Label.FontPoints, Label.Bold ? 1 : 0,
                          Label.Color);
}

void TWebSplashWindow::Paint() { GravlithsWebSplashShow(FClientWidth, FClientHeight); }
