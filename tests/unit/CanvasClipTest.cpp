/*
 * Runs a table of figures through TCanvas twice, unshifted on a small bitmap and shifted on a
 * large one, and compares the pixels. Each figure is a function of a canvas and an offset, so both
 * drawings come from the same calls with coordinates given in the small bitmap's frame. Each case
 * gets new bitmaps and canvases, so neither pixels nor pen settings pass from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "render/Canvas.h"

// Every primitive clipped at every edge draws, inside the bitmap, exactly what
// the same figure draws where it fits whole: the small bitmap must equal the
// matching window of a large one on which the figure is shifted inside.
TEST(CanvasClip, EveryPrimitiveIsCutAtEveryEdgeWithoutChangingTheRest) {
  // The large bitmap is 56 x 42. The figures' points span -6 to 21 across and -7 to 18 down, which
  // the shift turns into 14 to 41 and 8 to 33, leaving room for the widest pen.
  constexpr int kWidth = 16, kHeight = 12, kShiftX = 20, kShiftY = 15;
  using TDraw = std::function<void(TCanvas&, int Dx, int Dy)>;
  const auto Line = [](int PenWidth, TPoint A, TPoint B) -> TDraw {
    // Captured by value, because the returned function outlives this call's parameters.
    return [=](TCanvas& C, int Dx, int Dy) {
      C.SetPenWidth(PenWidth);
      C.MoveTo(A.X + Dx, A.Y + Dy);
      C.LineTo(B.X + Dx, B.Y + Dy);
    };
  };
  const auto Ellipse = [](int PenWidth, TRect Box) -> TDraw {
    return [=](TCanvas& C, int Dx, int Dy) {
      C.SetPenWidth(PenWidth);
      C.Ellipse(Box.Left + Dx, Box.Top + Dy, Box.Right + Dx, Box.Bottom + Dy);
    };
  };
  const TDraw Triangle = [](TCanvas& C, int Dx, int Dy) {
    const TPoint Points[] = {{-5 + Dx, -5 + Dy}, {20 + Dx, 3 + Dy}, {3 + Dx, 18 + Dy}};
    C.SetPenWidth(4);
    C.Polygon(Points, 3);
  };
  const TDraw Rects = [](TCanvas& C, int Dx, int Dy) {
    C.FillRect({-3 + Dx, 2 + Dy, 4 + Dx, 5 + Dy});
    C.FillRect({12 + Dx, -2 + Dy, 19 + Dx, 3 + Dy});
    C.FillRect({5 + Dx, 9 + Dy, 9 + Dx, 14 + Dy});
  };
  // Only {0, 0} and {15, 11}, two opposite corners, lie inside; the other four are one step past
  // an edge.
  const TDraw Pixels = [](TCanvas& C, int Dx, int Dy) {
    for (const TPoint P : {TPoint{-1, 0}, TPoint{0, 0}, TPoint{15, 11}, TPoint{16, 11}, TPoint{7, -1}, TPoint{7, 12}})
      C.SetPixel(P.X + Dx, P.Y + Dy, 0x00FF00);
  };
  const struct {
    const char* Name;
    TDraw Draw;
  } Cases[] = {
      {"thin, left to right", Line(1, {-6, 3}, {21, 8})},
      {"thin, right to left", Line(1, {21, 8}, {-6, 3})},
      {"thin, top to bottom", Line(1, {4, -7}, {11, 18})},
      {"thin, bottom to top", Line(1, {11, 18}, {4, -7})},
      {"thin, corner", Line(1, {-3, 14}, {18, -4})},
      {"width 2", Line(2, {-6, 3}, {21, 8})},
      {"width 2, steep", Line(2, {11, 18}, {4, -7})},
      {"width 4", Line(4, {-3, 14}, {18, -4})},
      {"width 4, along the top", Line(4, {-5, 0}, {20, 1})},
      {"ellipse, left", Ellipse(1, {-4, 2, 6, 9})},
      {"ellipse, right", Ellipse(1, {10, 3, 19, 8})},
      {"ellipse, top", Ellipse(4, {5, -3, 11, 4})},
      {"ellipse, bottom", Ellipse(2, {4, 8, 12, 15})},
      {"polygon", Triangle},
      {"rectangles", Rects},
      {"pixels", Pixels},
  };
  for (const auto& Case : Cases) {
    TBitmap Small(kWidth, kHeight), Large(kWidth + 2 * kShiftX, kHeight + 2 * kShiftY);
    TCanvas SmallCanvas(Small), LargeCanvas(Large);
    for (TCanvas* C : {&SmallCanvas, &LargeCanvas}) {
      C->SetPenColor(0xFFFFFF);
      C->SetBrushColor(0x0000FF);
    }
    Case.Draw(SmallCanvas, 0, 0);
    Case.Draw(LargeCanvas, kShiftX, kShiftY);
    int Drawn = 0;
    for (int Y = 0; Y < kHeight; ++Y)
      for (int X = 0; X < kWidth; ++X) {
        ASSERT_EQ(Small.Row(Y)[X], Large.Row(Y + kShiftY)[X + kShiftX]) << Case.Name << " at " << X << "," << Y;
        Drawn += Small.Row(Y)[X] != 0;
      }
    // Two blank windows would compare equal, so the figure must also leave a mark.
    EXPECT_GT(Drawn, 0) << Case.Name;
  }
}
