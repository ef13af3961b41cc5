#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/Bitmap.h"

// Writes the picture as an 8-bit PNG, not interlaced: RGB when Alpha is
// empty, otherwise RGBA with one opacity byte per pixel from Alpha. Returns
// an empty string once the whole file is written and closed, otherwise what
// went wrong.
std::string WritePng(const TBitmap& Picture, const std::vector<uint8_t>& Alpha, const std::string& File);
