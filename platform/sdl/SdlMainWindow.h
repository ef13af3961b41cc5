#pragma once
#include <SDL.h>

#include "platform/Platform.h"

class TSdlMainWindow : public TMainWindow {
public:
  TSdlMainWindow(SDL_Window* Window, SDL_Renderer* Renderer) : FWindow(Window), FRenderer(Renderer) {}
  ~TSdlMainWindow() override;

  void SetCaption(std::string_view Caption) override;
  void SetIcon(std::span<const uint8_t> EncodedPicture) override;
  void SetClientSize(int Width, int Height) override;
  void CenterOnScreen() override;
  void Show() override;
  TClientSize ClientSize() const override;
  bool HasKeyboardFocus() const override;
  void Present(const TBitmap& Screen) override;

  SDL_Window* Handle() const { return FWindow; }

private:
  SDL_Window* FWindow;
  SDL_Renderer* FRenderer;
  SDL_Texture* FTexture = nullptr;  // the size of the last presented picture
  int FTextureWidth = 0;
  int FTextureHeight = 0;
};
