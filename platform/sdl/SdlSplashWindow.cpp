#include "platform/sdl/SdlSplashWindow.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/FontLookup.h"

namespace {

TTF_Font* OpenLabelFont(const TSplashLabel& Label) {
  const TFontFile File = FindBoldFont(Label.FontName);
  if (File.Path.empty()) return nullptr;
  TTF_Font* Font = TTF_OpenFontIndexDPI(File.Path.c_str(), Label.FontPoints, File.Index, 96, 96);
  if (Font && Label.Bold && !File.Bold) TTF_SetFontStyle(Font, TTF_STYLE_BOLD);
  return Font;
}

uint32_t Mix(uint32_t Over, uint32_t Under, uint32_t Alpha) {
  uint32_t Result = 0;
  for (int Shift = 0; Shift <= 16; Shift += 8) {
    const uint32_t A = (Over >> Shift) & 0xFF, B = (Under >> Shift) & 0xFF;
    Result |= ((A * Alpha + B * (255 - Alpha) + 127) / 255) << Shift;
  }
  return Result;
}

// Lays the rendered text (ARGB8888) over the screen at Left, Top, clipped to Clip.
void Blend(const SDL_Surface& Text, TBitmap& Screen, int Left, int Top, const TRect& Clip) {
  const int X0 = std::max({Left, Clip.Left, 0}), X1 = std::min({Left + Text.w, Clip.Right, Screen.Width});
  const int Y0 = std::max({Top, Clip.Top, 0}), Y1 = std::min({Top + Text.h, Clip.Bottom, Screen.Height});
  for (int Y = Y0; Y < Y1; ++Y) {
    const auto* In = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(Text.pixels) +
                                                       static_cast<size_t>(Y - Top) * Text.pitch);
    uint32_t* Out = Screen.Row(Y);
    for (int X = X0; X < X1; ++X) {
      const uint32_t Pixel = In[X - Left];
      Out[X] = Mix(Pixel & 0xFFFFFF, Out[X], Pixel >> 24);
    }
  }
}

}  // namespace

TSdlSplashWindow::~TSdlSplashWindow() { SDL_DestroyWindow(FWindow); }

void TSdlSplashWindow::DrawLabel(const TSplashLabel& Label) {
  if (Label.Text.empty() || TTF_Init() != 0) return;
  if (TTF_Font* Font = OpenLabelFont(Label)) {
    const SDL_Color Color{static_cast<Uint8>(Label.Color & 0xFF), static_cast<Uint8>((Label.Color >> 8) & 0xFF),
                          static_cast<Uint8>((Label.Color >> 16) & 0xFF), 255};
    if (SDL_Surface* Text = TTF_RenderUTF8_Blended(Font, Label.Text.c_str(), Color)) {
      const int Width = Label.Bounds.Right - Label.Bounds.Left;
      Blend(*Text, FScreen, Label.Bounds.Left + (Width - Text->w) / 2, Label.Bounds.Top, Label.Bounds);
      SDL_FreeSurface(Text);
    }
    TTF_CloseFont(Font);
  }
  TTF_Quit();
}

void TSdlSplashWindow::Show() {
  SDL_ShowWindow(FWindow);
  SDL_RaiseWindow(FWindow);
  Paint();
  // The main window's renderer needs the graphics library, whose loading is
  // the slowest part of opening that window; loaded now, while the splash is
  // up anyway, it is not waited for after the splash.
  if (!FGraphicsLoaded) FGraphicsLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
}

void TSdlSplashWindow::Paint() {
  SDL_Surface* Target = SDL_GetWindowSurface(FWindow);
  if (!Target) return;
  // The screen's words are X8R8G8B8, which SDL calls RGB888.
  SDL_ConvertPixels(std::min(FScreen.Width, Target->w), std::min(FScreen.Height, Target->h), SDL_PIXELFORMAT_RGB888,
                    FScreen.Pixels.data(), FScreen.Width * static_cast<int>(sizeof(uint32_t)), Target->format->format,
                    Target->pixels, Target->pitch);
  SDL_UpdateWindowSurface(FWindow);
}
