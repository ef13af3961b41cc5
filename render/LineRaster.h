#pragma once
#include <cstdint>

#include "render/Bitmap.h"
#include "render/Canvas.h"
#include "render/WideStrokeCache.h"

// The two line rasterisers of the canvas; both clip to the bitmap.

// A one-pixel line from From up to, not including, To. Each step of the major
// axis lights one pixel; the minor coordinate is rounded to the nearest, a tie
// going to the smaller coordinate (up for a flat line, left for a steep one),
// as the diamond rule of the classic raster does. From == To draws nothing.
void DrawThinLine(TBitmap& Target, TPoint From, TPoint To, uint32_t Pixel);

// A stroke of a round pen Width pixels across swept from From to To: round
// ends, both end points included, a lone point giving a disc. A pixel is lit
// when its centre lies strictly closer than Width / 2 to the segment. The
// segment runs through the pixel centres for an odd width and through the
// top-left pixel corners for an even one, so a width-2 pen covers the rows
// Y - 1 and Y of a flat line and a width-4 pen the rows Y - 2 .. Y + 1: exactly
// Width pixels across, and a lone point is a 2 x 2 square or a 12-pixel disc.
// Every test is exact integer arithmetic, so the direction of the segment does
// not change a pixel.
void DrawWideSegment(TBitmap& Target, TPoint From, TPoint To, int Width, uint32_t Pixel);

// DrawWideSegment through the cache: the same pixels.
void DrawWideSegment(TBitmap& Target, TPoint From, TPoint To, int Width, uint32_t Pixel, TWideStrokeCache& Cache);
