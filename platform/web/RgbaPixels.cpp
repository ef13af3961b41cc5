#include "platform/web/RgbaPixels.h"

#include <cstddef>

void TRgbaPixels::Convert(const TBitmap& Picture) {
  const size_t Count = Picture.Pixels.size();
  FWords.resize(Count);
  // WebAssembly is little-endian: a word 0xAABBGGRR lies in memory as the
  // bytes red, green, blue, alpha, and swapping red and blue is the same
  // exchange that turns a colour into a pixel.
  for (size_t I = 0; I < Count; ++I) FWords[I] = 0xFF000000u | PixelOf(Picture.Pixels[I]);
}
