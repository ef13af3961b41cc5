/*
 * Checks the drawn frame without a screen: RenderScene draws a prepared world on a recording
 * canvas, and the tests examine the list of calls it leaves. Objects are told apart by operation,
 * pen colour and, where colours are shared, by rows. Layer order is compared as runs of equal
 * keys. Texts are not read back; the same text routines draw the expected strings on a second
 * canvas, and those calls must equal the tail of the scene's calls, since overlays are drawn last.
 * That makes the overlay tests sensitive to anything drawn after them and to the order of the
 * texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "render/Scene.h"
#include "render/SegmentFont.h"
#include "tests/toolkit/RecordingCanvas.h"

namespace {

constexpr std::u16string_view Credit = u"\u00A9 2026 GRAVLITHS";

// A world in one of the three modes with nothing in it: no Gravliths,
// saucer, shots, particles or lives, and a ship that is not alive.
TWorld EmptyWorld(TMode Mode, double Time = 0) {
  TWorld W;
  // Attract sets both flags, game over sets only FGameOver and playing sets neither; setting
  // FAttractMode alone would make a fourth state that TMode does not name.
  W.FAttractMode = Mode == TMode::Attract;
  W.FGameOver = Mode != TMode::Playing;
  W.FGameTime = Time;
  W.FHighScore = 10000;
  W.FLevel = 1;
  return W;
}

// A world with one object of every kind on it, the ship alive and thrusting.
TWorld BusyWorld(TMode Mode, double Time) {
  TWorld W = EmptyWorld(Mode, Time);
  TGravlith G;
  G.Active = true;
  G.Pos = {300, 300};
  G.Radius = 40;
  W.FGravliths.push_back(G);
  W.FUFO.Active = true;
  W.FUFO.Pos = {700, 200};
  W.FUFO.Radius = 20;
  W.FPlayer.Alive = true;
  W.FPlayer.Thrusting = true;
  W.FPlayer.Pos = {512, 384};
  W.FBullets[3] = {true, {100, 100}, {}, 1, false};
  W.FParticles[0] = {true, {400, 500}, {}, 1, 1, false, 0, 0};
  W.FParticles[1] = {true, {450, 500}, {}, 1, 1, true, 0, 0};
  W.FLives = 1;
  return W;
}

std::vector<TCanvasCall> Render(const TWorld& W) {
  TRecordingCanvas Canvas;
  RenderScene(W, Canvas);
  return Canvas.Calls;
}

// What the text operations draw on a canvas whose brush is as the scene's
// was at the end of the frame, for comparison with the scene's last calls.
std::vector<TCanvasCall> TextCalls(const TWorld& Like, const std::function<void(TCanvas&)>& Draw) {
  TRecordingCanvas Scene;
  RenderScene(Like, Scene);
  TRecordingCanvas Canvas;
  // A recorded call carries the brush as well as what it draws with the pen. On a fresh canvas
  // with its default brush, the same strokes could therefore compare unequal.
  Canvas.SetBrushColor(Scene.BrushColor());
  Canvas.SetBrushStyle(Scene.BrushStyle());
  Draw(Canvas);
  return Canvas.Calls;
}

std::vector<TCanvasCall> LastCalls(const std::vector<TCanvasCall>& Calls, size_t N) {
  return N <= Calls.size() ? std::vector<TCanvasCall>(Calls.end() - static_cast<ptrdiff_t>(N), Calls.end()) : Calls;
}

std::string Hex(TColor Color) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%06x", Color);
  return Text;
}

// One call as what it paints with: lines by pen, shapes also by point count,
// discs by brush and pen, pixels by colour.
std::string KeyOf(const TCanvasCall& Call) {
  const std::string Pen = Hex(Call.PenColor) + " w" + std::to_string(Call.PenWidth);
  switch (Call.Op) {
    // Both ends of a stroke share one key, so a text of many strokes in one pen becomes a single
    // run.
    case TCanvasOp::MoveTo:
    case TCanvasOp::LineTo: return "Line " + Pen;
    case TCanvasOp::Polygon:
    case TCanvasOp::Polyline:
      return std::string(NameOf(Call.Op)) + " " + Pen + " n" + std::to_string(Call.Points.size());
    case TCanvasOp::Ellipse: return "Ellipse " + Hex(Call.BrushColor) + " " + Pen;
    case TCanvasOp::FillRect: return "FillRect " + Hex(Call.BrushColor);
    case TCanvasOp::SetPixel: return "SetPixel " + Hex(Call.PixelColor);
  }
  return "?";
}

// The calls as runs of equal keys, in drawing order.
std::vector<std::string> Runs(const std::vector<TCanvasCall>& Calls) {
  std::vector<std::string> Keys;
  // Only neighbours are merged: the same key can come back later, as "Line ffffff w2" does for the
  // score and again for the game over heading.
  for (const TCanvasCall& Call : Calls)
    if (Keys.empty() || Keys.back() != KeyOf(Call)) Keys.push_back(KeyOf(Call));
  return Keys;
}

// Finds an object by operation and pen together, because one colour can serve two things: 0x785A23
// is the glow of the saucer as Polyline and of the life icons as Polygon.
bool HasCall(const std::vector<TCanvasCall>& Calls, TCanvasOp Op, TColor Pen) {
  for (const TCanvasCall& Call : Calls)
    if (Call.Op == Op && Call.PenColor == Pen) return true;
  return false;
}

// Lines in this colour whose end lies between these rows: a text on its line.
bool HasLineInRows(const std::vector<TCanvasCall>& Calls, TColor Pen, int Top, int Bottom) {
  for (const TCanvasCall& Call : Calls)
    if (Call.Op == TCanvasOp::LineTo && Call.PenColor == Pen && Call.Points[0].Y >= Top && Call.Points[0].Y <= Bottom)
      return true;
  return false;
}

// A time at which Time * Factor is exactly Fraction (below 1), and the next
// time above it whose product is larger.
double TimeAt(double Factor, double Fraction) {
  // Division rounds, so T * Factor can miss Fraction by a little. The loops first climb to at
  // least Fraction and then step back to at most Fraction; the expectation catches a fraction that
  // no double reaches. T must lie between 0 and 1, the bounds nextafter heads for.
  double T = Fraction / Factor;
  while (T * Factor < Fraction) T = std::nextafter(T, 1.0);
  while (T * Factor > Fraction) T = std::nextafter(T, 0.0);
  EXPECT_EQ(T * Factor, Fraction);
  return T;
}
double TimeJustAbove(double Factor, double Fraction) {
  double T = TimeAt(Factor, Fraction);
  while (!(T * Factor > Fraction)) T = std::nextafter(T, 1.0);
  return T;
}

// TitleGlow is shared by the title and the game over heading, and White by many elements, so those
// two need rows as well to tell what was drawn.
constexpr TColor ShipGlow = 0x8C6428, FlameGlow = 0xB48250, TitleGlow = 0x875F23, Controls = 0xD2B48C,
                 IntroCreditGlow = 0x8C5A1E, PlayAgain = 0xFADCB4, White = 0xFFFFFF;

}  // namespace

// The line shapes come in pairs: a pen of width 4 for the glow, then a pen of width 1 on top for
// the line, so swapping a pair would bury the line. The number after n is the point count. The
// score has its own pen, while high score and level share one and form a single run.
TEST(RenderScene, DrawsInLayerOrder) {
  // clang-format off
  const std::vector<std::string> Playing = {
      "FillRect 000000",
      "Polygon 5f4119 w4 n10", "Polygon fff5d7 w1 n10",                      // Gravlith
      "Polyline 785a23 w4 n8", "Polyline ffffff w1 n8",                      // saucer hull
      "Polyline 785a23 w4 n4", "Polyline ffffff w1 n4",                      // saucer cabin
      "Polygon 8c6428 w4 n5", "Polygon ffffff w1 n5",                        // ship
      "Polyline b48250 w4 n3", "Polyline ffffff w1 n3",                      // flame
      "Ellipse b4823c b4823c w1", "Ellipse ffffff ffffff w1",                // shot
      "SetPixel fff5dc", "Line fff5dc w2",                                   // dot, debris
      "Line ffffff w2", "Line f0d2aa w2",                                    // score line
      "Polygon 785a23 w4 n5", "Polygon ffffff w1 n5",                        // one life
  };
  // clang-format on
  // Flame phase 0.6, prompt phase 0.78: every blinking item is on.
  EXPECT_EQ(Runs(Render(BusyWorld(TMode::Playing, 0.52))), Playing);

  std::vector<std::string> GameOver = Playing;
  // Entries 7 to 10 are ship and flame, two runs each; the end iterator at 11 leaves the shot in
  // place. A change to the list above must keep these positions in step.
  GameOver.erase(GameOver.begin() + 7, GameOver.begin() + 11);  // no ship in game over
  GameOver.insert(GameOver.end(), {"Line 875f23 w2", "Line ffffff w2", "Line fadcb4 w2"});
  TWorld W = BusyWorld(TMode::GameOver, 0.52);
  W.FPlayer.Alive = false;
  EXPECT_EQ(Runs(Render(W)), GameOver);
}

TEST(RenderScene, WhatEachStateShows) {
  enum class TOverlay { None, Intro, Title, GameOver };
  struct TCase {
    const char* Name;
    TMode Mode;
    double Time;
    bool Alive;
    bool Ship;
    TOverlay Overlay;
  };
  const TCase Cases[] = {
      {"intro", TMode::Attract, 0.52, true, false, TOverlay::Intro},
      {"title from 1.4 s", TMode::Attract, 1.4, true, false, TOverlay::Title},
      {"title", TMode::Attract, 3, true, false, TOverlay::Title},
      {"playing", TMode::Playing, 0.52, true, true, TOverlay::None},
      {"playing, ship lost", TMode::Playing, 0.52, false, false, TOverlay::None},
      {"game over", TMode::GameOver, 0.52, false, false, TOverlay::GameOver},
  };
  for (const TCase& Case : Cases) {
    TWorld W = BusyWorld(Case.Mode, Case.Time);
    // In attract mode the ship is alive here and still must not show, so the mode decides and not
    // the flag alone.
    W.FPlayer.Alive = Case.Alive;
    const std::vector<TCanvasCall> Calls = Render(W);
    SCOPED_TRACE(Case.Name);
    // Gravliths, saucer, shots and particles in every state.
    EXPECT_TRUE(HasCall(Calls, TCanvasOp::Polygon, 0xFFF5D7));
    EXPECT_TRUE(HasCall(Calls, TCanvasOp::Polyline, 0x785A23));
    EXPECT_TRUE(HasCall(Calls, TCanvasOp::Ellipse, 0xB4823C));
    EXPECT_TRUE(HasCall(Calls, TCanvasOp::LineTo, 0xFFF5DC));
    EXPECT_EQ(HasCall(Calls, TCanvasOp::Polygon, ShipGlow), Case.Ship);
    EXPECT_EQ(HasCall(Calls, TCanvasOp::Polyline, FlameGlow), Case.Ship);
    EXPECT_EQ(HasCall(Calls, TCanvasOp::LineTo, IntroCreditGlow), Case.Overlay == TOverlay::Intro);
    EXPECT_EQ(HasCall(Calls, TCanvasOp::LineTo, Controls), Case.Overlay == TOverlay::Title);
    // The title heading has the same glow at row 220, so only rows 310 to 358, the height of the
    // game over heading, tell them apart.
    EXPECT_EQ(HasLineInRows(Calls, TitleGlow, 310, 358), Case.Overlay == TOverlay::GameOver);
  }
}

TEST(RenderScene, ShipAndFlameBlinkAtTheirBorders) {
  struct TCase {
    const char* Name;
    double InvulnTimer;
    double Time;
    bool Ship;
    bool Flame;
  };
  // The ship blinks 12 times a second while the protection timer is above zero and shows when the
  // phase exceeds 0.35; the flame blinks 30 times a second and shows above 0.4. On the border
  // itself both are off. Time 0 has phase 0, so the flame is off there while the unprotected ship
  // shows.
  const TCase Cases[] = {
      // Flame phase 0.875 at these times: the flame goes with the ship.
      {"invulnerable, ship phase 0.35", 1, TimeAt(12, 0.35), false, false},
      {"invulnerable, just above 0.35", 1, TimeJustAbove(12, 0.35), true, true},
      {"invulnerable to the last instant", 1e-12, TimeAt(12, 0.35), false, false},
      {"timer exactly 0", 0, TimeAt(12, 0.35), true, true},
      {"timer below 0", -0.5, 0, true, false},
      {"flame phase 0.4", 0, TimeAt(30, 0.4), true, false},
      {"flame just above 0.4", 0, TimeJustAbove(30, 0.4), true, true},
  };
  for (const TCase& Case : Cases) {
    TWorld W = BusyWorld(TMode::Playing, Case.Time);
    W.FPlayer.InvulnTimer = Case.InvulnTimer;
    const std::vector<TCanvasCall> Calls = Render(W);
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(HasCall(Calls, TCanvasOp::Polygon, ShipGlow), Case.Ship);
    EXPECT_EQ(HasCall(Calls, TCanvasOp::Polyline, FlameGlow), Case.Flame);
  }
  TWorld Idle = BusyWorld(TMode::Playing, TimeJustAbove(30, 0.4));
  Idle.FPlayer.Thrusting = false;
  EXPECT_FALSE(HasCall(Render(Idle), TCanvasOp::Polyline, FlameGlow));
}

TEST(RenderScene, PromptsBlinkAtTheirBorder) {
  struct TCase {
    const char* Name;
    TMode Mode;
    double Time;
    bool Shown;
  };
  // Phase is the fraction of Time * 1.5. TimeAt(1.5, 0.3) is about 0.2 s, when attract mode still
  // shows the intro, so the title cases use the third cycle: 2.29 / 1.5 is about 1.53 s, past the
  // change at 1.4 s.
  const TCase Cases[] = {
      {"game over, phase 0.3", TMode::GameOver, TimeAt(1.5, 0.3), false},
      {"game over, just above 0.3", TMode::GameOver, TimeJustAbove(1.5, 0.3), true},
      {"game over, phase 0", TMode::GameOver, 2, false},
      {"title, phase 0.29", TMode::Attract, 2.29 / 1.5, false},
      {"title, phase 0.31", TMode::Attract, 2.31 / 1.5, true},
  };
  for (const TCase& Case : Cases) {
    const std::vector<TCanvasCall> Calls = Render(EmptyWorld(Case.Mode, Case.Time));
    SCOPED_TRACE(Case.Name);
    if (Case.Mode == TMode::GameOver)
      EXPECT_EQ(HasCall(Calls, TCanvasOp::LineTo, PlayAgain), Case.Shown);
    else
      EXPECT_EQ(HasLineInRows(Calls, White, 420, 450), Case.Shown);
  }
}

TEST(RenderScene, ScoreLineTexts) {
  struct TCase {
    TScore Score, HighScore;
    int32_t Level;
    std::u16string_view Texts[3];
  };
  // Scores are padded to two digits, the level is not. 4294967396 is 2^32 + 100, so a score cut to
  // 32 bits would read 100. A high score below the score is drawn as it stands.
  const TCase Cases[] = {
      {0, 10000, 1, {u"00", u"HIGH 10000", u"L1"}},
      {7, 10000, 1, {u"07", u"HIGH 10000", u"L1"}},
      {12345, 12345, 12, {u"12345", u"HIGH 12345", u"L12"}},
      {40, 5, 0, {u"40", u"HIGH 05", u"L0"}},
      {4294967396, 9876543210123, 30, {u"4294967396", u"HIGH 9876543210123", u"L30"}},
  };
  for (const TCase& Case : Cases) {
    TWorld W = EmptyWorld(TMode::Playing);
    W.FScore = Case.Score;
    W.FHighScore = Case.HighScore;
    W.FLevel = Case.Level;
    const std::vector<TCanvasCall> Expected = TextCalls(W, [&](TCanvas& C) {
      DrawSegText(C, Case.Texts[0], 40, 22, 16, 0xFFFFFF);
      DrawSegText(C, Case.Texts[1], 417, 22, 13, 0xF0D2AA);
      DrawSegText(C, Case.Texts[2], 934, 22, 14, 0xF0D2AA);
    });
    ASSERT_FALSE(Expected.empty());
    const std::vector<TCanvasCall> Calls = Render(W);
    ASSERT_EQ(Calls.size(), Expected.size() + 1);  // the background first
    EXPECT_EQ(LastCalls(Calls, Expected.size()), Expected) << Case.Score;
  }
}

TEST(RenderScene, LivesIconsPointUpInARow) {
  struct TCase {
    int32_t Lives;
    std::vector<TPoint> Noses;
  };
  // Each icon has a glow and a white outline; collecting the glow alone gives one nose per life,
  // 24 pixels apart, and a negative count gives none.
  const TCase Cases[] = {
      {3, {{52, 65}, {76, 65}, {100, 65}}},
      {1, {{52, 65}}},
      {0, {}},
      {-1, {}},
  };
  for (const TCase& Case : Cases) {
    TWorld W = EmptyWorld(TMode::Playing);
    W.FLives = Case.Lives;
    std::vector<TPoint> Noses;
    for (const TCanvasCall& Call : Render(W))
      if (Call.Op == TCanvasOp::Polygon && Call.PenColor == 0x785A23) Noses.push_back(Call.Points[0]);
    EXPECT_EQ(Noses, Case.Noses) << Case.Lives;
  }
}

TEST(RenderScene, GravlithsUseTheirShapeRadiusAndAngle) {
  struct TCase {
    int32_t ShapeType;
    double Angle;
    TPoint First;
  };
  // First corners (0, -1), (0.2, -0.95), (-0.3, -0.95), (0.1, -0.95) at
  // radius 40 round (500, 400); a quarter turn moves the top corner right.
  const TCase Cases[] = {
      {0, 0, {500, 360}},
      {1, 0, {508, 362}},
      {2, 0, {488, 362}},
      {3, 0, {504, 362}},
      {0, std::numbers::pi / 2, {540, 400}},
  };
  for (const TCase& Case : Cases) {
    TWorld W = EmptyWorld(TMode::Playing);
    TGravlith G;
    G.Active = true;
    G.Pos = {500, 400};
    G.Radius = 40;
    G.Angle = Case.Angle;
    G.ShapeType = Case.ShapeType;
    W.FGravliths.push_back(G);
    G.Active = false;
    W.FGravliths.push_back(G);
    const std::vector<TCanvasCall> Outlines = [&] {
      TRecordingCanvas C;
      RenderScene(W, C);
      return C.CallsOf(TCanvasOp::Polygon);
    }();
    ASSERT_EQ(Outlines.size(), 2u) << Case.ShapeType;  // glow and line of the active one
    EXPECT_EQ(Outlines[1].Points[0], Case.First) << Case.ShapeType;
  }
}

TEST(RenderScene, ShotsAreTwoDiscs) {
  TWorld W = EmptyWorld(TMode::Playing);
  W.FBullets[15] = {true, {100.5, 200.5}, {}, 1, true};
  TRecordingCanvas C;
  RenderScene(W, C);
  const std::vector<TCanvasCall> Discs = C.CallsOf(TCanvasOp::Ellipse);
  ASSERT_EQ(Discs.size(), 2u);
  // 96.5 and 104.5 round to even.
  EXPECT_EQ(Discs[0].Points, (std::vector<TPoint>{{96, 196}, {104, 204}}));
  // Radius 2 inside radius 4, drawn second so that the white core stays on top: 100.5 - 2 = 98.5
  // rounds to 98 and 102.5 to 102.
  EXPECT_EQ(Discs[1].Points, (std::vector<TPoint>{{98, 198}, {102, 202}}));
  for (const TCanvasCall& Disc : Discs) {
    EXPECT_EQ(Disc.BrushStyle, TBrushStyle::Solid);
    EXPECT_EQ(Disc.BrushColor, Disc.PenColor);
  }
  EXPECT_EQ(Discs[0].PenColor, 0xB4823Cu);
  EXPECT_EQ(Discs[1].PenColor, 0xFFFFFFu);
}

TEST(RenderScene, ParticlesFadeFromIceBlueToBlack) {
  struct TCase {
    double Life, MaxLife;
    TColor Color;
  };
  // Each colour channel is scaled by Life / MaxLife: at a quarter 255 gives 63.75, rounded to 64
  // (0x40), 245 gives 61 (0x3D) and 220 gives 55 (0x37). At zero life a particle is still drawn,
  // in black.
  const TCase Cases[] = {
      {1, 1, 0xFFF5DC},
      {0.25, 1, 0x403D37},
      {0.5, 2, 0x403D37},
      {0, 1, 0x000000},
  };
  for (const TCase& Case : Cases) {
    TWorld W = EmptyWorld(TMode::Playing);
    W.FParticles[7] = {true, {10.5, 20.4}, {}, Case.Life, Case.MaxLife, false, 0, 0};
    W.FParticles[9] = {true, {200.4, 300}, {}, Case.Life, Case.MaxLife, true, std::numbers::pi / 2, 0};
    TRecordingCanvas C;
    RenderScene(W, C);
    const std::vector<TCanvasCall> Dots = C.CallsOf(TCanvasOp::SetPixel);
    ASSERT_EQ(Dots.size(), 1u);
    EXPECT_EQ(Dots[0].Points[0], (TPoint{10, 20}));
    EXPECT_EQ(Dots[0].PixelColor, Case.Color) << Case.Life;
    // The debris stroke: 20 pixels through its centre, turned by its angle.
    const TCanvasCall& From = C.Calls[2];
    // Calls 0 and 1 are the background and the dot of slot 7, so the debris of slot 9 starts at
    // call 2.
    const TCanvasCall& To = C.Calls[3];
    ASSERT_EQ(From.Op, TCanvasOp::MoveTo);
    ASSERT_EQ(To.Op, TCanvasOp::LineTo);
    EXPECT_EQ(From.Points[0], (TPoint{200, 290}));
    EXPECT_EQ(To.Points[0], (TPoint{200, 310}));
    EXPECT_EQ(To.PenColor, Case.Color) << Case.Life;
    EXPECT_EQ(To.PenWidth, 2);
  }
}

TEST(RenderScene, IntroSweepLineAndCredit) {
  struct TCase {
    double Time;
    int From, To, Width;
    TColor Color;
    double CreditX, CreditY, CreditSize;
  };
  // The share of the intro still to run, 1 at the start and 0 at 1.4 s; here about 0.007.
  const double PLate = 1 - 1.39 / 1.4;
  // At 0.35 s the share is 0.75, which puts the credit at 367 - 180 * 0.75 = 232 and 370 + 320 *
  // 0.25 * 0.25 = 390 with size 12 + 14 * 0.75 = 22.5. Meanwhile the line widens towards both
  // edges as its pen thins from 4 to 1.
  const TCase Cases[] = {
      {0, 102, 922, 4, 0xFFFFFF, 187, 370, 26},
      {0.35, 77, 947, 3, 0xFFECD3, 232, 390, 22.5},
      {1.39, 1, 1023, 1, 0xFFB551, 367 - 180 * PLate, 370 + 320 * (1 - PLate) * (1 - PLate), 12 + 14 * PLate},
  };
  for (const TCase& Case : Cases) {
    const TWorld W = EmptyWorld(TMode::Attract, Case.Time);
    const std::vector<TCanvasCall> CreditCalls = TextCalls(W, [&](TCanvas& C) {
      DrawGlowText(C, Credit, Case.CreditX, Case.CreditY, Case.CreditSize, 0x8C5A1E, 0xFFFFFF);
    });
    ASSERT_FALSE(CreditCalls.empty());
    const std::vector<TCanvasCall> Tail = LastCalls(Render(W), CreditCalls.size() + 2);
    ASSERT_EQ(Tail.size(), CreditCalls.size() + 2);
    SCOPED_TRACE(Case.Time);
    EXPECT_EQ(Tail[0].Op, TCanvasOp::MoveTo);
    EXPECT_EQ(Tail[0].Points[0], (TPoint{Case.From, 384}));
    EXPECT_EQ(Tail[1].Op, TCanvasOp::LineTo);
    EXPECT_EQ(Tail[1].Points[0], (TPoint{Case.To, 384}));
    EXPECT_EQ(Tail[1].PenWidth, Case.Width);
    EXPECT_EQ(Tail[1].PenColor, Case.Color);
    EXPECT_EQ(std::vector<TCanvasCall>(Tail.begin() + 2, Tail.end()), CreditCalls);
  }
}

TEST(RenderScene, TitleScreenWithPulsingCredit) {
  struct TCase {
    const char* Name;
    double Time;
    TColor CreditColor;
  };
  // sin(3t) = 1 at t = 5 pi / 6 and -1 at t = pi / 2 (the prompt is on at
  // both); half of 255 is 127.5, which rounds to 128.
  const TCase Cases[] = {
      {"sin 1", 5 * std::numbers::pi / 6, 0xFFE6BE},
      {"sin -1", std::numbers::pi / 2, 0x80735F},
  };
  for (const TCase& Case : Cases) {
    const TWorld W = EmptyWorld(TMode::Attract, Case.Time);
    // The four texts must be drawn in this order, as the whole tail is compared; a time with the
    // prompt off would leave its calls out and fail.
    const std::vector<TCanvasCall> Overlay = TextCalls(W, [&](TCanvas& C) {
      DrawGlowText(C, u"GRAVLITHS", 317, 220, 30, 0x875F23, 0xFFFFFF);
      DrawSegText(C, u"PRESS ENTER OR SPACE", 292, 420, 15, 0xFFFFFF);
      DrawSegText(C, u"ARROWS  SPACE  H-HYPERSPACE", 277, 650, 12, 0xD2B48C);
      DrawGlowText(C, Credit, 367, 712, 12, 0x734B19, Case.CreditColor);
    });
    ASSERT_FALSE(Overlay.empty());
    EXPECT_EQ(LastCalls(Render(W), Overlay.size()), Overlay) << Case.Name;
  }
}

TEST(RenderScene, GameOverScreen) {
  const TWorld W = EmptyWorld(TMode::GameOver, 0.52);
  const std::vector<TCanvasCall> Overlay = TextCalls(W, [](TCanvas& C) {
    DrawGlowText(C, u"GAME OVER", 357, 310, 24, 0x875F23, 0xFFFFFF);
    DrawSegText(C, u"PRESS ENTER TO PLAY AGAIN", 277, 390, 14, 0xFADCB4);
  });
  ASSERT_FALSE(Overlay.empty());
  EXPECT_EQ(LastCalls(Render(W), Overlay.size()), Overlay);
}

// Both lines centred on the playfield's middle column, the heading's cells
// on its middle row.
TEST(PauseNotice, CentredOnThePlayfield) {
  // The notice is drawn on a bare canvas without a scene, so both canvases begin with the same
  // brush and need no TextCalls. Size 24 makes cells 48 high, from row 360 to 408 around 384; 413
  // is 99 columns left of 512, the middle of the 1024 wide playfield.
  TRecordingCanvas Notice;
  DrawPauseNotice(Notice);
  TRecordingCanvas Expected;
  DrawGlowText(Expected, u"PAUSED", 413, 360, 24, TitleGlow, White);
  DrawSegText(Expected, u"P TO CONTINUE", 383.2, 440, 14, PlayAgain);
  EXPECT_EQ(Notice.Calls, Expected.Calls);
}
