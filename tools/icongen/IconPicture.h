#pragma once
#include <cstdint>
#include <vector>

#include "render/Bitmap.h"

// One size of the program's icon: the ship with its glow and flame, heading
// up and to the right, on a dark tile with rounded corners; or, for
// platforms that cut an icon to a shape of their own (a web app's maskable
// icon, a phone's home screen), on a tile that fills the whole square, the
// ship within the circle that every such shape keeps.
enum class TIconTile { Rounded, FullBleed };

struct TIcon {
  TBitmap Colour;
  std::vector<uint8_t> Alpha;  // per pixel; the rounded tile's corners are transparent
};

TIcon DrawIcon(int Size, TIconTile Tile = TIconTile::Rounded);
