#pragma once
#include <cstdint>

#include "render/Bitmap.h"
#include "render/Canvas.h"

// Fills the inside of a closed polygon by the alternate (even-odd) rule,
// clipped to the bitmap. A pixel counts as inside when its own integer point
// is: left and top edges are filled, right and bottom ones are not, so the
// square (0, 0), (4, 0), (4, 3), (0, 3) fills 4 x 3 pixels, as a rectangle
// fill does. Works row by row in bounded column chunks on the stack, so any
// number of points needs no memory.
void FillPolygonAlternate(TBitmap& Target, const TPoint* Points, int Count, uint32_t Pixel);
