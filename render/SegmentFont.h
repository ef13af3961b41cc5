#pragma once
#include <string_view>

#include "render/Canvas.h"

// Text drawn as line segments in cells Size wide and 2 * Size high; X and Y
// are the top-left corner of the first cell. Text is UTF-16 code units.
// Leaves the pen at Color, width 2.
void DrawSegText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor Color);

// The same text with a fringe in GlowColor one pixel to its left and right.
void DrawGlowText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor GlowColor,
                  TColor Color);
