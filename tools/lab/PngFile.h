#pragma once
#include <string>

#include "render/Bitmap.h"

// Writes the picture as an 8-bit RGB PNG without alpha. Throws TLabError
// when the file cannot be written.
void WritePng(const TBitmap& Picture, const std::string& File);
