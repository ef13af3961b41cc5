#pragma once
#include <vector>

#include "render/Bitmap.h"
#include "render/Rect.h"

// Where a picture of Width x Height goes in a client area: scaled uniformly
// to the largest size that fits, centred, each corner rounded on its own
// (ties to even), so the width may differ by one from the rounded scaled
// width; empty for an empty picture. The game's picture and the splash's
// are both placed so.
TRect FitRect(int Width, int Height, int ClientWidth, int ClientHeight);

// Where the 1024 x 768 playfield goes in a client area.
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
