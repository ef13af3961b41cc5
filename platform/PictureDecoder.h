#pragma once
#include <cstdint>
#include <span>

#include "render/Bitmap.h"

// Decodes an encoded picture (PNG) held in memory into Picture. Anything that
// is not a whole, valid picture (truncated, damaged, some other format) gives
// false and an empty Picture; nothing is printed either way.
bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture);
