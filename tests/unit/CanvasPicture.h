#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "render/Bitmap.h"

// A bitmap written as text, one line per row, for pictures in canvas tests:
// '.' for black, the legend's letter for each of its colours, '?' otherwise.
inline std::string PictureOf(const TBitmap& Bitmap, std::initializer_list<std::pair<TColor, char>> Legend) {
  std::string Text;
  for (int Y = 0; Y < Bitmap.Height; ++Y) {
    for (int X = 0; X < Bitmap.Width; ++X) {
      const uint32_t Pixel = Bitmap.Row(Y)[X];
      char Letter = Pixel == 0 ? '.' : '?';
      for (const auto& [Color, Mark] : Legend)
        if (Pixel == PixelOf(Color)) Letter = Mark;
      Text += Letter;
    }
    Text += '\n';
  }
  return Text;
}
