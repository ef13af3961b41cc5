#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/Canvas.h"

// Text drawn as line segments in cells Size wide and 2 * Size high; X and Y
// are the top-left corner of the first cell. Text is UTF-16 code units.
// Leaves the pen at Color, width 2.
void DrawSegText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor Color);

// How far the pen moves right after an ordinary character, in units of Size.
inline constexpr double SegAdvance = 1.45;

// The width of a text of Length ordinary characters, from the left edge of its
// first cell to the right edge of its last.
constexpr double SegTextWidth(size_t Length, double Size) {
  return Length == 0 ? 0 : SegAdvance * Size * static_cast<double>(Length - 1) + Size;
}

// The same text with a fringe in GlowColor one pixel to its left and right.
void DrawGlowText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor GlowColor,
                  TColor Color);

// One segment of the cell, in units of Size from the cell's top-left corner.
struct TSegmentLine {
  double X1, Y1, X2, Y2;
};
extern const std::array<TSegmentLine, 13> SegmentTable;

// The segments a character lights, bit i for segment i; 0 for every character
// without a glyph (a blank cell). Letters are looked up as given: folding
// lower case is the text drawing's business.
uint16_t GlyphMask(char16_t Ch);
