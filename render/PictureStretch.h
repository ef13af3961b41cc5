#pragma once
#include "render/Bitmap.h"
#include "render/Rect.h"

// Draws Source scaled into Dest of Target, every target pixel the average of
// the source area it covers, so thin lines stay smooth when shrunk. Dest must
// lie inside Target.
void StretchPicture(const TBitmap& Source, TBitmap& Target, const TRect& Dest);
