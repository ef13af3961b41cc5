#pragma once
#include <vector>

#include "render/Bitmap.h"
#include "render/Rect.h"

// Where the 1024 x 768 picture goes in a client area: scaled uniformly,
// centred, each corner rounded on its own (ties to even). The splash's
// FitPictureRect differs on purpose: it rounds the size, not the corners.
TRect PictureRect(int ClientWidth, int ClientHeight);

// Builds in memory the exact picture a window shows: the screen buffer sized
// to the client area (reallocated only when that changes), cleared to black,
// and the back buffer stretched into the picture rectangle, which lies inside
// the client area, by picking pixels, never blending. The column map is kept
// between calls so a frame allocates nothing.
class TCompositor {
public:
  void Compose(const TBitmap& Back, const TRect& Picture, TBitmap& Screen, int ClientWidth, int ClientHeight);

private:
  std::vector<int> FSourceColumn;  // per column of the picture rectangle
  TRect FMappedRect{};
  int FMappedSourceWidth = 0;
};
