#include "platform/sdl/SdlSplashWindow.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontLookup.h"

namespace {

// The largest rectangle of the picture's shape that fits the client area,
// centred in it.
SDL_Rect FitRect(int PictureW, int PictureH, int ClientW, int ClientH) {
  const double Scale = std::min(static_cast<double>(ClientW) / PictureW, static_cast<double>(ClientH) / PictureH);
  const int W = static_cast<int>(std::nearbyint(PictureW * Scale));
  const int H = static_cast<int>(std::nearbyint(PictureH * Scale));
  return {(ClientW - W) / 2, (ClientH - H) / 2, W, H};
}

TTF_Font* OpenLabelFont(const TSplashLabel& Label) {
  const TFontFile File = FindBoldFont(Label.FontName);
  if (File.Path.empty()) return nullptr;
  TTF_Font* Font = TTF_OpenFontIndexDPI(File.Path.c_str(), Label.FontPoints, File.Index, 96, 96);
  if (Font && Label.Bold && !File.Bold) TTF_SetFontStyle(Font, TTF_STYLE_BOLD);
  return Font;
}

}  // namespace

TSdlSplashWindow::~TSdlSplashWindow() {
  if (FText) SDL_DestroyTexture(FText);
  if (FPicture) SDL_DestroyTexture(FPicture);
  SDL_DestroyRenderer(FRenderer);
  SDL_DestroyWindow(FWindow);
}

void TSdlSplashWindow::SetPicture(const TBitmap& Picture) {
  if (FPicture) SDL_DestroyTexture(FPicture);
  FPicture = nullptr;
  if (Picture.Width <= 0 || Picture.Height <= 0) return;
  FPicture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, Picture.Width,
                               Picture.Height);
  if (!FPicture) return;
  SDL_SetTextureScaleMode(FPicture, SDL_ScaleModeLinear);
  SDL_UpdateTexture(FPicture, nullptr, Picture.Pixels.data(), Picture.Width * static_cast<int>(sizeof(uint32_t)));
  int ClientW = 0, ClientH = 0;
  SDL_GetRendererOutputSize(FRenderer, &ClientW, &ClientH);
  FPictureRect = FitRect(Picture.Width, Picture.Height, ClientW, ClientH);
}

void TSdlSplashWindow::SetLabel(const TSplashLabel& Label) {
  if (FText) SDL_DestroyTexture(FText);
  FText = nullptr;
  FLabelBounds = {Label.Bounds.Left, Label.Bounds.Top, Label.Bounds.Right - Label.Bounds.Left,
                  Label.Bounds.Bottom - Label.Bounds.Top};
  if (Label.Text.empty() || TTF_Init() != 0) return;
  if (TTF_Font* Font = OpenLabelFont(Label)) {
    const SDL_Color Color{static_cast<Uint8>(Label.Color & 0xFF), static_cast<Uint8>((Label.Color >> 8) & 0xFF),
                          static_cast<Uint8>((Label.Color >> 16) & 0xFF), 255};
    if (SDL_Surface* Text = TTF_RenderUTF8_Blended(Font, Label.Text.c_str(), Color)) {
      FText = SDL_CreateTextureFromSurface(FRenderer, Text);
      FTextRect = {FLabelBounds.x + (FLabelBounds.w - Text->w) / 2, FLabelBounds.y, Text->w, Text->h};
      SDL_FreeSurface(Text);
      if (FText) SDL_SetTextureBlendMode(FText, SDL_BLENDMODE_BLEND);
    }
    TTF_CloseFont(Font);
  }
  TTF_Quit();
}

void TSdlSplashWindow::Show() {
  SDL_ShowWindow(FWindow);
  SDL_RaiseWindow(FWindow);
  Paint();
}

void TSdlSplashWindow::Paint() {
  SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
  SDL_RenderClear(FRenderer);
  if (FPicture) SDL_RenderCopy(FRenderer, FPicture, nullptr, &FPictureRect);
  if (FText) {
    SDL_RenderSetClipRect(FRenderer, &FLabelBounds);
    SDL_RenderCopy(FRenderer, FText, nullptr, &FTextRect);
    SDL_RenderSetClipRect(FRenderer, nullptr);
  }
  SDL_RenderPresent(FRenderer);
}
