#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

#include "render/Canvas.h"
#include "render/LineRaster.h"
#include "tests/unit/CanvasPicture.h"

namespace {

constexpr TColor kPen = 0xFFFFFF;

std::string LinePicture(int Width, int Height, int PenWidth, TPoint From, TPoint To) {
  TBitmap Bitmap(Width, Height);
  TCanvas Canvas(Bitmap);
  Canvas.SetPenColor(kPen);
  Canvas.SetPenWidth(PenWidth);
  Canvas.MoveTo(From.X, From.Y);
  Canvas.LineTo(To.X, To.Y);
  return PictureOf(Bitmap, {{kPen, '#'}});
}

}  // namespace

TEST(CanvasThinLine, LeavesOutTheEndPointAndBreaksTiesUpOrLeft) {
  struct TCase {
    TPoint From, To;
    const char* Picture;
  };
  // From 0,0 to 4,1 the line is at height 0.5 in column 2, a tie that goes to row 0; column 3, at
  // 0.75, goes to row 1, and column 4 is the omitted end. A line that ends where it starts
  // therefore paints nothing.
  const TCase Cases[] = {
      {{1, 1}, {6, 1}, "........\n.#####..\n........\n........\n........\n"},
      {{6, 1}, {1, 1}, "........\n..#####.\n........\n........\n........\n"},
      // Halfway between two rows the upper pixel wins, whichever way the line runs.
      {{0, 0}, {4, 1}, "###.....\n...#....\n........\n........\n........\n"},
      {{4, 1}, {0, 0}, ".##.....\n...##...\n........\n........\n........\n"},
      // Halfway between two columns the left one wins.
      {{0, 0}, {1, 4}, "#.......\n#.......\n#.......\n.#......\n........\n"},
      {{2, 0}, {6, 4}, "..#.....\n...#....\n....#...\n.....#..\n........\n"},
      {{3, 3}, {3, 3}, "........\n........\n........\n........\n........\n"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(LinePicture(8, 5, 1, Case.From, Case.To), Case.Picture)
        << Case.From.X << "," << Case.From.Y << " to " << Case.To.X << "," << Case.To.Y;
}

TEST(CanvasThinLine, LineToContinuesFromTheLastEndPoint) {
  TBitmap Bitmap(6, 4);
  TCanvas Canvas(Bitmap);
  Canvas.SetPenColor(kPen);
  Canvas.MoveTo(1, 0);
  Canvas.LineTo(4, 0);
  // Paints 4,0, which the line before it omitted as its end, so the corner has no gap.
  Canvas.LineTo(4, 3);
  EXPECT_EQ(Canvas.PenPos(), (TPoint{4, 3}));
  EXPECT_EQ(PictureOf(Bitmap, {{kPen, '#'}}), ".####.\n....#.\n....#.\n......\n");
}

TEST(CanvasWidePen, CoversExactlyItsWidthWithRoundEnds) {
  struct TCase {
    int PenWidth;
    TPoint From, To;
    const char* Picture;
  };
  // With width 2, the line from 3,4 to 7,4 spans 2 to 8 across and 3 to 5 down, which is columns 2
  // to 7 and rows 3 and 4.
  const TCase Cases[] = {
      // A lone point: a 2 x 2 square about the pixel corner, a 12-pixel disc.
      {2, {5, 4}, {5, 4}, "..........\n..........\n..........\n....##....\n....##....\n..........\n..........\n"},
      {4, {5, 4}, {5, 4}, "..........\n..........\n....##....\n...####...\n...####...\n....##....\n..........\n"},
      // Lines include both end points and reach round past them (the top cap
      // of the upright one is cut by the bitmap).
      {2, {3, 4}, {7, 4}, "..........\n..........\n..........\n..######..\n..######..\n..........\n..........\n"},
      {4, {3, 4}, {7, 4}, "..........\n..........\n..######..\n.########.\n.########.\n..######..\n..........\n"},
      {4, {4, 1}, {4, 5}, "..####....\n..####....\n..####....\n..####....\n..####....\n..####....\n...##.....\n"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(LinePicture(10, 7, Case.PenWidth, Case.From, Case.To), Case.Picture) << "width " << Case.PenWidth;
}

TEST(CanvasWidePen, JoinsPolylineCornersRound) {
  TBitmap Bitmap(12, 10);
  TCanvas Canvas(Bitmap);
  Canvas.SetPenColor(kPen);
  Canvas.SetPenWidth(4);
  // The pen reaches 2 beyond the corner 3,3, but the centre of pixel 1,1 is about 2.12 away, so it
  // stays black where a square joint would fill it.
  const TPoint Corner[] = {{3, 8}, {3, 3}, {9, 3}};
  Canvas.Polyline(Corner, 3);
  EXPECT_EQ(PictureOf(Bitmap, {{kPen, '#'}}),
            "............\n"
            "..########..\n"
            ".##########.\n"
            ".##########.\n"
            ".#########..\n"
            ".####.......\n"
            ".####.......\n"
            ".####.......\n"
            ".####.......\n"
            "..##........\n");
}

// Turning a segment round, mirroring it or swapping its axes changes no pixel
// beyond the same mirroring: the coverage test is exact and even-handed.
TEST(CanvasWidePen, CoverageIsTheSameInEveryDirection) {
  constexpr int kSize = 40;
  const TPoint Segments[][2] = {{{5, 7}, {31, 18}},  {{12, 30}, {20, 4}}, {{8, 8}, {30, 30}},
                                {{3, 20}, {36, 21}}, {{17, 5}, {18, 33}}, {{10, 10}, {13, 11}}};
  const auto Draw = [](int PenWidth, TPoint From, TPoint To) {
    TBitmap Bitmap(kSize, kSize);
    TCanvas Canvas(Bitmap);
    Canvas.SetPenColor(kPen);
    Canvas.SetPenWidth(PenWidth);
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
    return Bitmap;
  };
  for (int PenWidth : {2, 4}) {
    for (const auto& Segment : Segments) {
      const TPoint A = Segment[0], B = Segment[1];
      const TBitmap Forward = Draw(PenWidth, A, B);
      const TBitmap Backward = Draw(PenWidth, B, A);
      const TBitmap Mirrored = Draw(PenWidth, {kSize - A.X, A.Y}, {kSize - B.X, B.Y});
      const TBitmap Swapped = Draw(PenWidth, {A.Y, A.X}, {B.Y, B.X});
      for (int Y = 0; Y < kSize; ++Y)
        for (int X = 0; X < kSize; ++X) {
          const uint32_t Pixel = Forward.Row(Y)[X];
          ASSERT_EQ(Backward.Row(Y)[X], Pixel) << "reversed, width " << PenWidth << " at " << X << "," << Y;
          ASSERT_EQ(Mirrored.Row(Y)[kSize - 1 - X], Pixel) << "mirrored, width " << PenWidth << " at " << X << "," << Y;
          ASSERT_EQ(Swapped.Row(X)[Y], Pixel) << "swapped, width " << PenWidth << " at " << X << "," << Y;
        }
    }
  }
}

TEST(CanvasLine, FarAwayEndPointsStillDrawTheVisiblePart) {
  struct TCase {
    int PenWidth;
    TPoint From, To;
    const char* Picture;
  };
  // INT_MAX - INT_MIN is 4294967295, too large for a 32-bit int, so differences of coordinates
  // need a wider type. In the last case the pen also reaches below INT_MIN, and as the whole line
  // is far off, nothing may appear.
  const TCase Cases[] = {
      {1, {INT_MIN, 2}, {INT_MAX, 2}, "......\n......\n######\n......\n"},
      {4, {INT_MAX, 2}, {INT_MIN, 2}, "######\n######\n######\n######\n"},
      {1, {-1000000000, -1000000000}, {1000000000, 1000000000}, "#.....\n.#....\n..#...\n...#..\n"},
      {2, {3, INT_MIN}, {3, INT_MAX}, "..##..\n..##..\n..##..\n..##..\n"},
      {4, {INT_MIN, INT_MIN}, {INT_MIN + 5, INT_MIN}, "......\n......\n......\n......\n"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(LinePicture(6, 4, Case.PenWidth, Case.From, Case.To), Case.Picture) << "width " << Case.PenWidth;
}

// The stroke's row walk against the rule itself, pixel by pixel: a pixel is
// lit when its centre lies strictly closer than Width / 2 to the segment.
// Many segments of every direction and length, the tabled pen widths and
// wider ones, end points inside, on and beyond every edge of the bitmap;
// each drawn directly, then through a stroke cache where it was just traced,
// and again from the cache moved by whole pixels, cut by other edges.
TEST(CanvasWidePen, LightsExactlyThePixelsCloserThanHalfTheWidth) {
  constexpr int kWidth = 23, kHeight = 17, kReach = 12;  // end points up to kReach beyond the edges
  const auto Closer = [](int64_t Px, int64_t Py, TPoint A, TPoint B, int PenWidth) {
    // Doubled coordinates: the centre of pixel p is 2p + 1, an even pen runs
    // along pixel corners, an odd one through centres.
    const int64_t Odd = PenWidth & 1;
    const int64_t Ax = 2 * A.X + Odd, Ay = 2 * A.Y + Odd, Bx = 2 * B.X + Odd, By = 2 * B.Y + Odd;
    const int64_t Ex = 2 * Px + 1 - Ax, Ey = 2 * Py + 1 - Ay, Dx = Bx - Ax, Dy = By - Ay;
    const int64_t Along = Ex * Dx + Ey * Dy, DD = Dx * Dx + Dy * Dy, WW = int64_t{PenWidth} * PenWidth;
    if (Along <= 0) return Ex * Ex + Ey * Ey < WW;
    if (Along >= DD) return (Ex - Dx) * (Ex - Dx) + (Ey - Dy) * (Ey - Dy) < WW;
    const int64_t Cross = Ex * Dy - Ey * Dx;
    return Cross * Cross < WW * DD;
  };
  std::mt19937 Random(29);
  const auto Coordinate = [&](int Size) { return static_cast<int>(Random() % (Size + 2 * kReach)) - kReach; };
  const auto Small = [&](int Reach) { return static_cast<int>(Random() % (2 * Reach + 1)) - Reach; };
  TWideStrokeCache Cache;
  for (int PenWidth : {2, 3, 4, 5, 8, 16, 17, 30}) {
    for (int I = 0; I < 400; ++I) {
      const TPoint A{Coordinate(kWidth), Coordinate(kHeight)};
      // Every fourth segment short, down to a lone point.
      const TPoint B =
          I % 4 == 0 ? TPoint{A.X + Small(2), A.Y + Small(2)} : TPoint{Coordinate(kWidth), Coordinate(kHeight)};
      const int MoveX = Small(kReach), MoveY = Small(kReach);
      const TPoint MovedA{A.X + MoveX, A.Y + MoveY}, MovedB{B.X + MoveX, B.Y + MoveY};
      const auto Expect = [&](const TBitmap& Bitmap, TPoint From, TPoint To, const char* How) {
        for (int Y = 0; Y < kHeight; ++Y)
          for (int X = 0; X < kWidth; ++X)
            ASSERT_EQ(Bitmap.Row(Y)[X] != 0, Closer(X, Y, From, To, PenWidth))
                << How << ", width " << PenWidth << ", " << From.X << "," << From.Y << " to " << To.X << "," << To.Y
                << ", pixel " << X << "," << Y;
      };
      TBitmap Direct(kWidth, kHeight), Traced(kWidth, kHeight), Moved(kWidth, kHeight);
      DrawWideSegment(Direct, A, B, PenWidth, PixelOf(kPen));
      DrawWideSegment(Traced, A, B, PenWidth, PixelOf(kPen), Cache);
      DrawWideSegment(Moved, MovedA, MovedB, PenWidth, PixelOf(kPen), Cache);
      Expect(Direct, A, B, "drawn");
      Expect(Traced, A, B, "traced into the cache");
      Expect(Moved, MovedA, MovedB, "from the cache");
    }
  }
}
