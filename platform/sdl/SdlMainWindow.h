#pragma once
#include <SDL.h>

#include "platform/Platform.h"

class TSdlMainWindow : public TMainWindow {
public:
  TSdlMainWindow(SDL_Window* Window, SDL_Renderer* Renderer);
  ~TSdlMainWindow() override;

  // The main window with this SDL window id; nullptr for any other window.
  static TSdlMainWindow* FromWindowId(Uint32 WindowId);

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

  // Switches between the window and desktop fullscreen (the display's own
  // resolution, no mode change); the window comes back where it was, at the
  // size it had, or maximised when it was. A fullscreen the window manager
  // made or ended by itself counts as it is on the screen.
  void ToggleFullscreen() override;
  // Whether the window covers the screen as fullscreen now.
  bool IsFullscreen() const override;
  // SDL's pointer, which only this window shows once the splash is gone.
  void ShowPointer(bool Shown) override;
  // Told of every change to the window: whether its fullscreen state has
  // changed since the last time.
  bool TakeScreenChange();

private:
  SDL_Window* FWindow;
  SDL_Renderer* FRenderer;
  SDL_Texture* FTexture = nullptr;  // the size of the last presented back buffer
  int FTextureWidth = 0;
  int FTextureHeight = 0;
  SDL_Rect FWindowed{};          // place and size before fullscreen, in screen units
  bool FWasMaximized = false;    // the window was maximised before fullscreen
  bool FFullscreenSeen = false;  // as TakeScreenChange last found it
};
