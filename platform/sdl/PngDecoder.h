#pragma once
#include <cstdint>
#include <span>

#include "render/Bitmap.h"

// Decodes a PNG held in memory into Picture as A8R8G8B8 words: the opacity
// in the top byte, which a TBitmap otherwise leaves 0. Anything that is not a
// whole, valid PNG (truncated, damaged, some other format, empty, too large)
// gives false and an empty Picture. Nothing is printed: libpng's simplified
// reader keeps its complaints in the image record instead of writing them to
// the standard error stream, as it does when SDL_image drives it.
bool DecodePng(std::span<const uint8_t> Encoded, TBitmap& Picture);
