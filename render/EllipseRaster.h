#pragma once
#include <cstdint>
#include <optional>

#include "render/Bitmap.h"

// An ellipse in the box [Left, Right) x [Top, Bottom) (right and bottom
// exclusive; a reversed box is turned round, an empty one draws nothing),
// clipped to the bitmap. A pixel belongs to an ellipse when its centre lies
// inside or on it. The pen ring is centred on the ellipse through the centres
// of the box's outermost pixels: with a one-pixel pen it is the rim of the
// box-filling ellipse (its pixels with a side neighbour outside), so the figure
// stays inside the box; a pen of width w reaches (w - 1) / 2 beyond it and as
// far in. The brush, when given, fills what the ring encloses.
void DrawEllipseRaster(TBitmap& Target, int Left, int Top, int Right, int Bottom, int PenWidth, uint32_t PenPixel,
                       std::optional<uint32_t> BrushPixel);
