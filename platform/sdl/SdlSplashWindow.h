#pragma once
#include <SDL.h>

#include "platform/SplashWindow.h"

// The splash is one still picture, so it is composed once in memory and
// copied to the window's surface: no renderer to start up.
class TSdlSplashWindow : public TSplashWindow {
public:
  // GraphicsLoaded belongs to the platform, which unloads the graphics
  // library at the end when the splash loaded it.
  TSdlSplashWindow(SDL_Window* Window, int ClientWidth, int ClientHeight, bool& GraphicsLoaded)
      : FWindow(Window), FScreen(ClientWidth, ClientHeight), FGraphicsLoaded(GraphicsLoaded) {}
  ~TSdlSplashWindow() override;

  void SetPicture(const TBitmap& Picture) override;
  void SetLabel(const TSplashLabel& Label) override;
  void Show() override;
  void Paint() override;

private:
  SDL_Window* FWindow;
  TBitmap FScreen;  // the client area as shown: the picture, then the label over it
  bool& FGraphicsLoaded;
};
