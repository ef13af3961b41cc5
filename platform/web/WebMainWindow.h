#pragma once
#include "platform/Platform.h"
#include "platform/shared/TouchControls.h"
#include "platform/web/RgbaPixels.h"

// The game's window in a page: the canvas, which fills the page's stage.
// The stage's size is the client size, in device pixels, so the picture
// rectangle lands on the screen pixel for pixel. While they are shown, the
// touch screen's buttons are laid out on the stage and drawn over each frame.
class TWebMainWindow : public TMainWindow {
public:
  explicit TWebMainWindow(TTouchControls& Touch) : FTouch(Touch) {}

  void SetCaption(std::string_view Caption) override;
  // The page's favicons are the icon pictures that index.html links.
  void SetIcon(std::span<const uint8_t>) override {}
  // The page decides the stage's size and place; the picture is centred in it.
  void SetClientSize(int, int) override {}
  void CenterOnScreen() override {}
  void Show() override;
  TClientSize ClientSize() const override;
  bool HasKeyboardFocus() const override;
  void Present(const TBitmap& Back, const TRect& Picture) override;
  // A page's fullscreen is the browser's own (F11), and no key of the page
  // may ask for it.
  void ToggleFullscreen() override {}
  // The page shows its stage fullscreen itself; the window is never so.
  bool IsFullscreen() const override { return false; }
  void ShowPointer(bool) override {}

private:
  void DrawTouchButtons();

  TRgbaPixels FRgba;
  TTouchControls& FTouch;
};
