#include "tools/icongen/IconPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/GlowShape.h"
#include "render/PictureStretch.h"
#include "render/ScenePalette.h"
#include "render/SceneShapes.h"
#include "tools/artwork/Bloom.h"
#include "tools/artwork/WideCanvas.h"

namespace {

// Below this size the ship's lines would merge: the icon is drawn at this
// size and shrunk.
constexpr int SmallestDrawn = 64;

// The ship's scale on the rounded tile, as a share of the icon's size; a
// full-bleed icon keeps it within the middle 80 % that a maskable icon's
// shapes all leave.
constexpr double RoundedShipScale = 0.36;
constexpr double MaskableSafeZone = 0.8;

// How much of the pixel at X, Y the rounded tile covers, from 4 x 4 samples.
double TileCoverage(int Size, int X, int Y) {
  const double Margin = Size * 0.04, Corner = Size * 0.2;
  const double Low = Margin + Corner, High = Size - Margin - Corner;
  int Inside = 0;
  for (int SY = 0; SY < 4; ++SY)
    for (int SX = 0; SX < 4; ++SX) {
      const double PX = X + (SX + 0.5) / 4, PY = Y + (SY + 0.5) / 4;
      const double DX = std::max({Low - PX, PX - High, 0.0}), DY = std::max({Low - PY, PY - High, 0.0});
      Inside += DX * DX + DY * DY <= Corner * Corner && PX >= Margin && PX <= Size - Margin && PY >= Margin &&
                PY <= Size - Margin;
    }
  return Inside / 16.0;
}

// The tile's colour: deep blue, darker towards the bottom.
uint32_t TilePixel(int Size, int Y) {
  const double T = static_cast<double>(Y) / Size;
  const auto Byte = [](double V) { return static_cast<uint32_t>(std::nearbyint(V)); };
  return Byte(16 - 10 * T) << 16 | Byte(22 - 14 * T) << 8 | Byte(46 - 28 * T);
}

TBitmap DrawShip(int Size, double ShipScale) {
  TBitmap Picture(Size, Size);
  for (int Y = 0; Y < Size; ++Y) std::fill_n(Picture.Row(Y), Size, TilePixel(Size, Y));
  TWideCanvas Canvas(Picture, std::max(1, static_cast<int>(std::nearbyint(Size / 40.0))));
  const double Heading = -std::numbers::pi / 4, Scale = Size * ShipScale;
  // The outline runs from 1.15 behind the centre (the flame) to 1 ahead.
  const TVec2 Centre{Size / 2.0 + 0.075 * Scale * std::cos(Heading), Size / 2.0 + 0.075 * Scale * std::sin(Heading)};
  DrawShape(Canvas, FlameShape, Centre, Heading, Scale, false, Palette::FlameGlow, Palette::White);
  DrawShape(Canvas, ShipShape, Centre, Heading, Scale, true, Palette::ShipGlow, Palette::White);
  AddBloom(Picture, std::max(2, Size / 16), 0.6);
  return Picture;
}

}  // namespace

TIcon DrawIcon(int Size, TIconTile Tile) {
  const bool FullBleed = Tile == TIconTile::FullBleed;
  const double ShipScale = FullBleed ? RoundedShipScale * MaskableSafeZone : RoundedShipScale;
  TIcon Icon;
  if (Size >= SmallestDrawn) {
    Icon.Colour = DrawShip(Size, ShipScale);
  } else {
    Icon.Colour.SetSize(Size, Size);
    StretchPicture(DrawShip(SmallestDrawn, ShipScale), Icon.Colour, {0, 0, Size, Size});
  }
  Icon.Alpha.resize(Icon.Colour.Pixels.size());
  for (int Y = 0; Y < Size; ++Y)
    for (int X = 0; X < Size; ++X) {
      const size_t I = static_cast<size_t>(Y) * static_cast<size_t>(Size) + static_cast<size_t>(X);
      Icon.Alpha[I] = FullBleed ? 255 : static_cast<uint8_t>(std::nearbyint(255 * TileCoverage(Size, X, Y)));
      if (Icon.Alpha[I] == 0) Icon.Colour.Pixels[I] = 0;
    }
  return Icon;
}
