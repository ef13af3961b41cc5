#pragma once
#include "render/Bitmap.h"

constexpr int SplashPictureWidth = 1672;
constexpr int SplashPictureHeight = 941;

// The title picture: the game's name in glowing segments over a field of
// stars, Gravliths, the ship firing, a breaking rock and the saucer. The
// band at the bottom stays dark for the title line laid over it.
TBitmap DrawSplashPicture();
