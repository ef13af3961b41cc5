#pragma once
#include <SDL.h>

#include "platform/SplashWindow.h"

class TSdlSplashWindow : public TSplashWindow {
public:
  TSdlSplashWindow(SDL_Window* Window, SDL_Renderer* Renderer) : FWindow(Window), FRenderer(Renderer) {}
  ~TSdlSplashWindow() override;

  void SetPicture(const TBitmap& Picture) override;
  void SetLabel(const TSplashLabel& Label) override;
  void Show() override;
  void Paint() override;

private:
  SDL_Window* FWindow;
  SDL_Renderer* FRenderer;
  SDL_Texture* FPicture = nullptr;
  SDL_Rect FPictureRect{};
  SDL_Texture* FText = nullptr;  // the label's text, rendered once
  SDL_Rect FTextRect{};
  SDL_Rect FLabelBounds{};
};
