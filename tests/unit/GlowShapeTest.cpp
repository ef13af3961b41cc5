/*
 * Checks that DrawShape turns model points into device points and strokes the outline twice, a
 * wide glow below a thin line. A recording canvas notes each call with the pen and brush in force,
 * which pins the geometry, the order of the strokes and the state left behind. For long outlines
 * the pixels are compared instead of the calls, so the way an outline is split up stays free.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "render/GlowShape.h"
#include "tests/toolkit/RecordingCanvas.h"

namespace {

constexpr TColor kGlow = 0x8C6428;
constexpr TColor kLine = 0xFFFFFF;
// Model coordinates with the nose at +X, so angle 0 points right and the scale is the distance in
// pixels from the centre to the nose.
const std::vector<TVec2> kShip = {{1, 0}, {-0.75, -0.6}, {-0.45, -0.25}, {-0.45, 0.25}, {-0.75, 0.6}};

}  // namespace

TEST(DrawShape, TransformsRoundsAndStrokesGlowThenLine) {
  struct TCase {
    const char* Name;
    std::vector<TVec2> Points;
    TVec2 Position;
    double Angle, Scale;
    bool Closed;
    std::vector<TPoint> Device;
  };
  // Turned up at scale 15, the point (-0.75, -0.6) becomes an offset of (-9, 11.25); added to
  // (512, 384) and rounded, it gives (503, 395).
  const double Up = -std::numbers::pi / 2;
  const TCase Cases[] = {
      {"ship", kShip, {512, 384}, 0, 15, true, {{527, 384}, {501, 375}, {505, 380}, {505, 388}, {501, 393}}},
      {"ship nose up", kShip, {512, 384}, Up, 15, true, {{512, 369}, {503, 395}, {508, 391}, {516, 391}, {521, 395}}},
      {"lives icon", kShip, {52, 76}, Up, 11, true, {{52, 65}, {45, 84}, {49, 81}, {55, 81}, {59, 84}}},
      // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2.
      {"ties to even", {{0.5, 1.5}, {2.5, -0.5}, {-1.5, 0.5}}, {0, 0}, 0, 1, false, {{0, 2}, {2, 0}, {-2, 0}}},
      {"ties after the shift", {{0.125, 0.375}, {1.125, -0.375}}, {0.25, 0.75}, 0, 2, false, {{0, 2}, {2, 0}}},
      // Open with its last point on its first: still an open polyline.
      {"open but looks closed",
       {{0, 0}, {1, 0}, {0, 1}, {0, 0}},
       {10, 20},
       0,
       10,
       false,
       {{10, 20}, {20, 20}, {10, 30}, {10, 20}}},
  };
  for (const TCase& Case : Cases) {
    TRecordingCanvas Canvas;
    const TColor Brush = Canvas.BrushColor();
    DrawShape(Canvas, Case.Points, Case.Position, Case.Angle, Case.Scale, Case.Closed, kGlow, kLine);
    const TCanvasOp Op = Case.Closed ? TCanvasOp::Polygon : TCanvasOp::Polyline;
    // The glow has to come first, or its four pixels would cover the line. The brush keeps its
    // colour and only its style becomes clear, so a closed shape is not filled.
    const std::vector<TCanvasCall> Expected = {{Op, Case.Device, kGlow, 4, Brush, TBrushStyle::Clear, 0},
                                               {Op, Case.Device, kLine, 1, Brush, TBrushStyle::Clear, 0}};
    EXPECT_EQ(Canvas.Calls, Expected) << Case.Name;
    EXPECT_EQ(Canvas.PenColor(), kLine) << Case.Name;
    EXPECT_EQ(Canvas.PenWidth(), 1) << Case.Name;
    EXPECT_EQ(Canvas.BrushStyle(), TBrushStyle::Clear) << Case.Name;
  }
}

// The check for too few points must come before any pen or brush change; values unlike those
// DrawShape sets would reveal a late return.
TEST(DrawShape, FewerThanTwoPointsDrawNothingAndTouchNothing) {
  for (const std::vector<TVec2>& Points : {std::vector<TVec2>{}, std::vector<TVec2>{{1, 0}}}) {
    TRecordingCanvas Canvas;
    Canvas.SetPenColor(0x123456);
    Canvas.SetPenWidth(3);
    Canvas.SetBrushColor(0x0000FF);
    DrawShape(Canvas, Points, {100, 100}, 0, 10, true, kGlow, kLine);
    EXPECT_TRUE(Canvas.Calls.empty());
    EXPECT_EQ(Canvas.PenColor(), 0x123456u);
    EXPECT_EQ(Canvas.PenWidth(), 3);
    EXPECT_EQ(Canvas.BrushStyle(), TBrushStyle::Solid);
  }
}

// An outline longer than the stack buffer lights the very pixels of one
// figure through all its device points.
TEST(DrawShape, LongOutlinesDrawTheSamePixelsAsOneFigure) {
  constexpr int PointCount = 150;
  std::vector<TVec2> Points;
  Points.reserve(PointCount);
  for (int I = 0; I < PointCount; ++I) Points.push_back({(I % 30) * 1.3 - 20, (I / 30) * 7.1 + (I % 7) - 18});
  for (const bool Closed : {true, false}) {
    TRecordingCanvas Shape(true);
    DrawShape(Shape, Points, {60, 50}, 0.3, 2, Closed, kGlow, kLine);

    std::vector<TPoint> Device;
    for (const TVec2& P : Points) {
      TRecordingCanvas One;
      // Gets the rounded device point from DrawShape itself. The point is passed twice because a
      // single one draws nothing.
      DrawShape(One, std::vector<TVec2>{P, P}, {60, 50}, 0.3, 2, false, kGlow, kLine);
      Device.push_back(One.Calls[0].Points[0]);
    }
    TBitmap Whole(1024, 768);
    TCanvas Reference(Whole);
    Reference.SetBrushStyle(TBrushStyle::Clear);
    // The whole glow is drawn before any of the line. An outline stroked in pieces must keep to
    // this, or the glow of a later piece would paint over the line of an earlier one.
    for (const auto& [Color, Width] : {std::pair{kGlow, 4}, std::pair{kLine, 1}}) {
      Reference.SetPenColor(Color);
      Reference.SetPenWidth(Width);
      if (Closed)
        Reference.Polygon(Device.data(), static_cast<int>(Device.size()));
      else
        Reference.Polyline(Device.data(), static_cast<int>(Device.size()));
    }
    EXPECT_TRUE(Shape.Target().Pixels == Whole.Pixels) << (Closed ? "closed" : "open");
    EXPECT_EQ(Shape.PenWidth(), 1);
    EXPECT_EQ(Shape.BrushStyle(), TBrushStyle::Clear);
  }
}
