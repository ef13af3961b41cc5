#pragma once
#include <SDL.h>

#include "platform/SplashWindow.h"
#include "platform/shared/SplashComposition.h"

// The splash is one still picture, so it is composed once in memory and
// copied to the window's surface: no renderer to start up.
class TSdlSplashWindow : public TSplashWindow, private TSplashComposition::TSurface {
public:
  // GraphicsLoaded belongs to the platform, which unloads the graphics
  // library at the end when the splash loaded it.
  TSdlSplashWindow(SDL_Window* Window, int ClientWidth, int ClientHeight, bool& GraphicsLoaded)
      : FWindow(Window),
        FScreen(ClientWidth, ClientHeight),
        FComposition(ClientWidth, ClientHeight, *this),
        FGraphicsLoaded(GraphicsLoaded) {}
  ~TSdlSplashWindow() override;

  void SetPicture(const TBitmap& Picture) override { FComposition.SetPicture(Picture); }
  void SetLabel(const TSplashLabel& Label) override { FComposition.SetLabel(Label); }
  void Show() override;
  void Paint() override;

private:
  void ShowPictureLayer(const TBitmap& Layer) override { FScreen.Pixels = Layer.Pixels; }
  // In the closest bold sans-serif that fontconfig finds, blended over the picture.
  void DrawLabel(const TSplashLabel& Label) override;

  SDL_Window* FWindow;
  TBitmap FScreen;  // the client area as shown: the picture, then the label over it
  TSplashComposition FComposition;
  bool& FGraphicsLoaded;
};
