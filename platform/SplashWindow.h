#pragma once
#include <string>

#include "render/Bitmap.h"
#include "render/Rect.h"

// A line of text laid over the splash picture the way a transparent label
// lies over an image: the text starts at the box's top, is centred
// horizontally in it and is clipped to it.
struct TSplashLabel {
  TRect Bounds;          // client coordinates, right and bottom exclusive
  std::string Text;      // UTF-8
  std::string FontName;  // the family asked for; the platform's closest bold sans-serif stands in when missing
  int FontPoints = 0;    // at 96 dots per inch
  bool Bold = false;
  TColor Color = 0;
};

// The splash screen's window: no border, always on top of other windows,
// centred on the screen, a black client area of a fixed size in physical
// pixels. Hidden until Show.
class TSplashWindow {
public:
  virtual ~TSplashWindow() = default;
  // The picture over the whole client area, stretched to it keeping its aspect
  // ratio; an empty picture leaves the background black.
  virtual void SetPicture(const TBitmap& Picture) = 0;
  virtual void SetLabel(const TSplashLabel& Label) = 0;
  // Shows the window and draws it; Paint draws it again.
  virtual void Show() = 0;
  virtual void Paint() = 0;
};
