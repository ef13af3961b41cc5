#pragma once
#include "render/Bitmap.h"

// Adds a soft halo round everything lit: the picture blurred over about
// Radius pixels, added on top at Strength (1 = as bright as the original).
void AddBloom(TBitmap& Picture, int Radius, double Strength);
