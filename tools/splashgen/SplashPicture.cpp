/*
 * Paints the splash picture into a bitmap from back to front: stars, rocks, saucer, ship with its
 * shots, burst, then the name. The scene goes through one widened canvas, while the title opens
 * its own canvases on the same bitmap. Stars and burst draw from one generator with a fixed seed,
 * so their order and the number of values each takes decide how both look. Glow is added last,
 * over everything.
 */
#include "tools/splashgen/SplashPicture.h"

#include <cmath>
#include <numbers>

#include "game/Random.h"
#include "render/GlowShape.h"
#include "render/ScenePalette.h"
#include "render/SceneShapes.h"
#include "render/SegmentFont.h"
#include "tools/artwork/Bloom.h"
#include "tools/artwork/WideCanvas.h"

namespace {

// The picture is shown shrunk to about 0.57 of its size: pens twice as wide
// as in the game come out at the weight the game's lines have.
constexpr int PenFactor = 2;
// Leaves the rows from 831 to 940 as the dim band.
constexpr int TitleBandTop = 830;

// Packs the first channel into the low byte and blue into bits 16 to 23. Grey(200, 1.16) gives
// 200, 204 and 232. The cap at 255 keeps a bright blue from spilling past its byte.
TColor Grey(double Level, double Blue) {
  const auto Byte = [](double V) { return static_cast<TColor>(std::nearbyint(std::fmin(V, 255.0))); };
  return Byte(Level) | Byte(Level * 1.02) << 8 | Byte(Level * Blue) << 16;
}

// Each star takes five random values, whether or not it grows to a block, so changing the star
// count also changes the burst drawn later.
void DrawStars(TCanvas& Canvas, TRandom& Random) {
  for (int I = 0; I < 520; ++I) {
    const int X = Random.Random(SplashPictureWidth), Y = Random.Random(SplashPictureHeight);
    // Fainter in the bottom band, where the title line goes.
    const double Level = (40 + 180 * Random.Random() * Random.Random()) * (Y > TitleBandTop ? 0.45 : 1.0);
    // Multiplying two random factors makes faint stars far more common than bright ones. Level
    // stays within 220, whose blue of 253 just misses the cap.
    const TColor Color = Grey(Level, 1.15);
    Canvas.SetPixel(X, Y, Color);
    if (Random.Random() < 0.12) {
      Canvas.SetBrushColor(Color);
      Canvas.FillRect({X, Y, X + 2, Y + 2});
    }
  }
}

// Shape indexes GravlithShapes and must stay within it.
struct TRock {
  TVec2 Pos;
  double Radius, Angle;
  int Shape;
};

void DrawRocks(TCanvas& Canvas) {
  // The last rock, at 1046, 486, sits almost on the centre of DrawBurst, so the two belong
  // together when either is moved.
  constexpr TRock Rocks[] = {
      {{250, 690}, 150, 0.3, 0}, {{1445, 590}, 128, 1.1, 2}, {{135, 300}, 62, 2.2, 3},  {{1540, 175}, 56, 0.7, 1},
      {{905, 735}, 34, 1.9, 2},  {{640, 830}, 24, 0.4, 3},   {{1190, 800}, 40, 2.8, 0}, {{1046, 486}, 22, 1.3, 1},
  };
  for (const TRock& Rock : Rocks)
    DrawShape(Canvas, GravlithShapes[static_cast<size_t>(Rock.Shape)], Rock.Pos, Rock.Angle, Rock.Radius, true,
              Palette::GravlithGlow, Palette::GravlithLine);
}

void DrawDisc(TCanvas& Canvas, TVec2 Centre, double Radius, TColor Color) {
  const auto Round = [](double V) { return static_cast<int>(std::nearbyint(V)); };
  Canvas.SetBrushColor(Color);
  // Pen and brush share a colour so that the outline merges with the filling.
  Canvas.SetPenColor(Color);
  Canvas.SetPenWidth(1);
  Canvas.Ellipse(Round(Centre.X - Radius), Round(Centre.Y - Radius), Round(Centre.X + Radius),
                 Round(Centre.Y + Radius));
}

// The ship thrusting towards the upper right, two shots ahead of it.
void DrawShipFiring(TCanvas& Canvas) {
  const TVec2 Ship{620, 610};
  // Y grows downwards, so a negative heading points up. The line of fire meets the burst's centre
  // about 440 pixels out: 620 + 440 * cos(0.3) is 1040 and 610 - 440 * sin(0.3) is 480. Moving the
  // ship alone breaks that.
  const double Heading = -0.3, Scale = 48;
  DrawShape(Canvas, FlameShape, Ship, Heading, Scale, false, Palette::FlameGlow, Palette::White);
  DrawShape(Canvas, ShipShape, Ship, Heading, Scale, true, Palette::ShipGlow, Palette::White);
  for (double Distance : {130.0, 250.0}) {
    const TVec2 Shot{Ship.X + Distance * std::cos(Heading), Ship.Y + Distance * std::sin(Heading)};
    // The larger disc goes first; drawn second, it would cover the white core.
    DrawDisc(Canvas, Shot, 8, Palette::ShotDisc);
    DrawDisc(Canvas, Shot, 4, Palette::White);
  }
}

// A rock breaking apart: sparks fading outwards and a few strokes of debris.
void DrawBurst(TCanvas& Canvas, TRandom& Random) {
  const TVec2 Centre{1040, 480};
  for (int I = 0; I < 70; ++I) {
    const double Angle = 2 * std::numbers::pi * Random.Random(), Reach = 20 + 120 * Random.Random();
    // Reach runs from 20 to 140, so Fade falls from 0.875 to 0.125 and the outermost sparks are
    // dim but still visible.
    const double Fade = 1 - Reach / 160;
    const TColor Color = Grey(220 * Fade + 30, 1.16);
    const int X = static_cast<int>(std::nearbyint(Centre.X + Reach * std::cos(Angle)));
    const int Y = static_cast<int>(std::nearbyint(Centre.Y + Reach * std::sin(Angle)));
    Canvas.SetBrushColor(Color);
    Canvas.FillRect({X, Y, X + 3, Y + 3});
  }
  for (int I = 0; I < 7; ++I) {
    // Gives each stroke its own seventh of the circle, with a random place inside it, so the
    // debris can't bunch up on one side.
    const double Angle = 2 * std::numbers::pi * (I + Random.Random()) / 7, Reach = 55 + 40 * Random.Random();
    const TVec2 Mid{Centre.X + Reach * std::cos(Angle), Centre.Y + Reach * std::sin(Angle)};
    // Tilts the stroke up to 1.2 radians away from the outward direction.
    const double Spin = Angle + 1.2 * Random.Random();
    Canvas.SetPenColor(Grey(200, 1.16));
    Canvas.SetPenWidth(2);
    Canvas.MoveTo(static_cast<int>(Mid.X - 14 * std::cos(Spin)), static_cast<int>(Mid.Y - 14 * std::sin(Spin)));
    Canvas.LineTo(static_cast<int>(Mid.X + 14 * std::cos(Spin)), static_cast<int>(Mid.Y + 14 * std::sin(Spin)));
  }
}

void DrawSaucer(TCanvas& Canvas) {
  const TVec2 Saucer{1290, 120};
  constexpr double Radius = 46;
  // Body and cabin share centre, angle and radius, which keeps the two outlines fitted together.
  DrawShape(Canvas, UFOBodyShape, Saucer, 0, Radius, false, Palette::SaucerGlow, Palette::White);
  DrawShape(Canvas, UFOCabinShape, Saucer, 0, Radius, false, Palette::SaucerGlow, Palette::White);
}

// The name in large segments: a broad stroke in the title's glow colour
// under the white one, and a thin line sweeping beneath it.
void DrawTitle(TBitmap& Picture) {
  constexpr double Size = 84;
  // Eight steps of 1.45 sizes plus the last letter's own width, for nine letters: 1058.4 in all,
  // which puts X at 306.8. A name of another length needs another factor than 8.
  const double Width = 8 * 1.45 * Size + Size;
  const double X = (SplashPictureWidth - Width) / 2, Y = 190;
  TWideCanvas Glow(Picture, 5);
  DrawSegText(Glow, u"GRAVLITHS", X, Y, Size, Palette::TitleGlow);
  TWideCanvas Line(Picture, PenFactor + 1);
  DrawSegText(Line, u"GRAVLITHS", X, Y, Size, Palette::White);
  // Same byte order as Grey: blue FF, green B4, red 50, a light blue.
  Line.SetPenColor(0xFFB450);
  Line.SetPenWidth(1);
  Line.MoveTo(static_cast<int>(X), 412);
  Line.LineTo(static_cast<int>(X + Width), 412);
}

}  // namespace

TBitmap DrawSplashPicture() {
  TBitmap Picture(SplashPictureWidth, SplashPictureHeight);
  TWideCanvas Canvas(Picture, PenFactor);
  TRandom Random;
  // The fixed seed makes every run draw the same picture.
  Random.Seed(2026);
  DrawStars(Canvas, Random);
  DrawRocks(Canvas);
  DrawSaucer(Canvas);
  DrawShipFiring(Canvas);
  DrawBurst(Canvas, Random);
  DrawTitle(Picture);
  // Both passes must follow DrawTitle, or the letters would get no bloom. The second also works on
  // what the first one added.
  AddBloom(Picture, 10, 0.8);
  AddBloom(Picture, 36, 0.35);
  return Picture;
}
