#pragma once
#include <cstdint>
#include <vector>

#include "render/Bitmap.h"

// A picture as a canvas takes it: bytes red, green, blue, alpha, alpha 255.
// Kept between frames, so a picture of an unchanged size costs no allocation.
class TRgbaPixels {
public:
  // Converts the X8R8G8B8 (or A8R8G8B8) words of Picture; the alpha of
  // every pixel becomes 255, for a picture shown on black.
  void Convert(const TBitmap& Picture);
  const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(FWords.data()); }

private:
  std::vector<uint32_t> FWords;
};
