#pragma once
#include "render/Bitmap.h"
#include "render/Rect.h"

// The largest rectangle of the picture's shape that fits a client area,
// centred in it; empty for an empty picture. Unlike the game's PictureRect it
// rounds the size and centres it in whole pixels, as a stretched picture
// control of the splash places its picture.
TRect FitPictureRect(int PictureWidth, int PictureHeight, int ClientWidth, int ClientHeight);

// Draws Source scaled into Dest of Target, every target pixel the average of
// the source area it covers, so thin lines stay smooth when shrunk. Dest must
// lie inside Target.
void StretchPicture(const TBitmap& Source, TBitmap& Target, const TRect& Dest);
