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
  // The back buffer goes up as it is into one streaming texture, which the
  // renderer scales into the picture rectangle: the work on this thread
  // does not grow with the window.
  void Present(const TBitmap& Back, const TRect& Picture) override;

private:
  SDL_Window* FWindow;
  SDL_Renderer* FRenderer;
  SDL_Texture* FTexture = nullptr;  // the size of the last presented back buffer
  int FTextureWidth = 0;
  int FTextureHeight = 0;
};
