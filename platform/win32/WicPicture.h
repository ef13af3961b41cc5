#pragma once
#include <cstdint>
#include <span>

#include "render/Bitmap.h"

// Decodes an encoded picture (PNG) held in memory with the Windows Imaging
// Component. Anything that is not a whole, valid picture gives false and an
// empty Picture.
bool WicDecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture);
