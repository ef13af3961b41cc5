#pragma once
#include "platform/Platform.h"
#include "platform/web/RgbaPixels.h"

// The game's window in a page: the canvas, which fills the page's stage.
// The stage's size is the client size, in device pixels, so the picture
// rectangle lands on the screen pixel for pixel.
class TWebMainWindow : public TMainWindow {
public:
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

private:
  TRgbaPixels FRgba;
};
