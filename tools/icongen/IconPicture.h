#pragma once
#include <cstdint>
#include <vector>

#include "render/Bitmap.h"

// One size of the program's icon: the ship with its glow and flame, heading
// up and to the right, on a dark tile with rounded corners.
struct TIcon {
  TBitmap Colour;
  std::vector<uint8_t> Alpha;  // per pixel; the corners are transparent
};

TIcon DrawIcon(int Size);
