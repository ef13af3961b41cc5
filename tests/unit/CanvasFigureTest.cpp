/*
 * Draws small figures with TCanvas and compares the bitmap with a picture in text, one character a
 * pixel and one line a row. TSmallCanvas sets up a bitmap and a canvas with distinct pen and brush
 * colours, so outline and fill can be told apart in that picture. The cases pin down which border
 * pixels belong to each figure, how brush style and pen width change it, and what reversed, empty
 * or outlying coordinates do. The pixel test reads the stored words directly instead, as it is
 * about their byte order.
 */
#include <gtest/gtest.h>

#include "render/Canvas.h"
#include "tests/unit/CanvasPicture.h"

namespace {

constexpr TColor kPen = 0xFFFFFF;
constexpr TColor kBrush = 0x0000FF;

struct TSmallCanvas {
  // Must stay declared before Canvas: members are built in this order, and the canvas draws into
  // this bitmap.
  TBitmap Bitmap;
  TCanvas Canvas{Bitmap};
  TSmallCanvas(int Width, int Height) : Bitmap(Width, Height) {
    Canvas.SetPenColor(kPen);
    Canvas.SetBrushColor(kBrush);
  }
  // '#' marks the pen and 'o' the brush; pixels nothing was drawn on show as '.'.
  std::string Picture() const { return PictureOf(Bitmap, {{kPen, '#'}, {kBrush, 'o'}}); }
};

}  // namespace

TEST(CanvasPolygon, SolidBrushFillsAndTheClearBrushLeavesTheOutline) {
  // Four corners are enough, as Polygon joins the last to the first. The outline includes the
  // right and bottom corners, covering x 1 to 5 and y 1 to 4, so the fill shows in 3 x 2 pixels.
  const TPoint Box[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  TSmallCanvas Solid(7, 6);
  Solid.Canvas.Polygon(Box, 4);
  EXPECT_EQ(Solid.Picture(), ".......\n.#####.\n.#ooo#.\n.#ooo#.\n.#####.\n.......\n");

  TSmallCanvas Hollow(7, 6);
  Hollow.Canvas.SetBrushStyle(TBrushStyle::Clear);
  Hollow.Canvas.Polygon(Box, 4);
  EXPECT_EQ(Hollow.Picture(), ".......\n.#####.\n.#...#.\n.#...#.\n.#####.\n.......\n");
  EXPECT_EQ(Hollow.Canvas.PenPos(), (TPoint{0, 0}));  // figures leave the current position alone
}

TEST(CanvasPolygon, FillsByTheAlternateRule) {
  // A frame drawn as one outline that runs round twice: the inner square is
  // crossed twice and stays empty.
  const TPoint Frame[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {2, 2}, {2, 6}, {6, 6}, {6, 2}, {2, 2}};
  // The step from {0, 0} to {2, 2} and the closing edge back run over the same line and cancel out
  // in the fill. The inner outline itself is drawn on 2 and 6, so the hole left is 3 x 3, from 3
  // to 5.
  TSmallCanvas Canvas(9, 9);
  Canvas.Canvas.SetPenColor(kBrush);  // the outline hides nothing of the fill
  Canvas.Canvas.Polygon(Frame, 10);
  EXPECT_EQ(Canvas.Picture(),
            "ooooooooo\n"
            "ooooooooo\n"
            "ooooooooo\n"
            "ooo...ooo\n"
            "ooo...ooo\n"
            "ooo...ooo\n"
            "ooooooooo\n"
            "ooooooooo\n"
            "ooooooooo\n");
}

TEST(CanvasPolyline, StaysOpenAndLeavesOutItsLastPoint) {
  // The last stretch runs from x 5 towards 1 and stops at 2, leaving {1, 4} blank. With no closing
  // edge, column 1 stays blank below the first row of the hook.
  const TPoint Hook[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  TSmallCanvas Canvas(7, 6);
  Canvas.Canvas.Polyline(Hook, 4);
  EXPECT_EQ(Canvas.Picture(), ".......\n.#####.\n.....#.\n.....#.\n..####.\n.......\n");
}

TEST(CanvasEllipse, FillsItsBoxWithoutTheRightAndBottomEdges) {
  struct TCase {
    TRect Box;
    TBrushStyle Brush;
    const char* Picture;
  };
  // A box from 1 to 9 covers pixels 1 to 8 both ways. The last box has no width, as left and right
  // are both 4, and draws nothing at all.
  const TCase Cases[] = {
      {{1, 1, 9, 9},
       TBrushStyle::Solid,
       "..........\n"
       "...####...\n"
       "..#oooo#..\n"
       ".#oooooo#.\n"
       ".#oooooo#.\n"
       ".#oooooo#.\n"
       ".#oooooo#.\n"
       "..#oooo#..\n"
       "...####...\n"
       "..........\n"},
      {{9, 9, 1, 1},
       TBrushStyle::Clear,  // a reversed box is turned round
       "..........\n"
       "...####...\n"
       "..#....#..\n"
       ".#......#.\n"
       ".#......#.\n"
       ".#......#.\n"
       ".#......#.\n"
       "..#....#..\n"
       "...####...\n"
       "..........\n"},
      // The small shot disc: a 4 x 4 box gives a 12-pixel disc.
      {{3, 2, 7, 6},
       TBrushStyle::Solid,
       "..........\n..........\n....##....\n...#oo#...\n...#oo#...\n....##....\n"
       "..........\n..........\n..........\n..........\n"},
      {{1, 3, 9, 6},
       TBrushStyle::Solid,
       "..........\n..........\n..........\n..######..\n.#oooooo#.\n..######..\n"
       "..........\n..........\n..........\n..........\n"},
      {{4, 4, 4, 8},
       TBrushStyle::Solid,
       "..........\n..........\n..........\n..........\n..........\n..........\n"
       "..........\n..........\n..........\n..........\n"},
  };
  for (const TCase& Case : Cases) {
    TSmallCanvas Canvas(10, 10);
    Canvas.Canvas.SetBrushStyle(Case.Brush);
    Canvas.Canvas.Ellipse(Case.Box.Left, Case.Box.Top, Case.Box.Right, Case.Box.Bottom);
    EXPECT_EQ(Canvas.Picture(), Case.Picture)
        << Case.Box.Left << "," << Case.Box.Top << " to " << Case.Box.Right << "," << Case.Box.Bottom;
  }
}

// A thin pen would put the outline's outermost pixels on 2 and 9. Width 3 adds one pixel on either
// side of them, so the middle rows have pen on 1 to 3 and 8 to 10, with only 4 to 7 left for the
// brush.
TEST(CanvasEllipse, AWidePenReachesHalfItsWidthBeyondTheBox) {
  TSmallCanvas Canvas(12, 12);
  Canvas.Canvas.SetPenWidth(3);
  Canvas.Canvas.Ellipse(2, 2, 10, 10);
  EXPECT_EQ(Canvas.Picture(),
            "............\n"
            "....####....\n"
            "..########..\n"
            "..########..\n"
            ".###oooo###.\n"
            ".###oooo###.\n"
            ".###oooo###.\n"
            ".###oooo###.\n"
            "..########..\n"
            "..########..\n"
            "....####....\n"
            "............\n");
}

TEST(CanvasFillRect, FillsWithoutTheRightAndBottomEdgesAndOnlyWithASolidBrush) {
  TSmallCanvas Canvas(6, 4);
  Canvas.Canvas.FillRect({1, 1, 4, 3});
  EXPECT_EQ(Canvas.Picture(), "......\n.ooo..\n.ooo..\n......\n");

  Canvas.Canvas.SetBrushStyle(TBrushStyle::Clear);
  // Covers the whole bitmap, so any pixel a clear brush filled would change the picture.
  Canvas.Canvas.FillRect({0, 0, 6, 4});
  EXPECT_EQ(Canvas.Picture(), "......\n.ooo..\n.ooo..\n......\n");

  // Setting a colour makes the brush solid again; an empty or turned-round
  // rectangle fills nothing.
  Canvas.Canvas.SetBrushColor(kPen);
  EXPECT_EQ(Canvas.Canvas.BrushStyle(), TBrushStyle::Solid);
  // Left is beyond right here; unlike Ellipse, FillRect does not swap them. The brush now has the
  // pen's colour, so a wrong fill would show as '#'.
  Canvas.Canvas.FillRect({5, 0, 3, 4});
  Canvas.Canvas.FillRect({0, 2, 6, 2});
  EXPECT_EQ(Canvas.Picture(), "......\n.ooo..\n.ooo..\n......\n");
  // Far larger than the bitmap on all sides, so the fill is cut to its 6 x 4 pixels.
  Canvas.Canvas.FillRect({-10, -10, 100, 100});
  EXPECT_EQ(Canvas.Picture(), "######\n######\n######\n######\n");
}

TEST(CanvasSetPixel, StoresTheColourAsAPixelAndIgnoresPointsOutside) {
  TBitmap Bitmap(3, 2);
  TCanvas Canvas(Bitmap);
  Canvas.SetPixel(2, 1, 0x00332211);
  // Each point is one step past an edge. Without a bounds check, {3, 0} would land on index 3, the
  // first pixel of the second row, and {0, 2} on index 6, past the end.
  for (const TPoint P : {TPoint{-1, 0}, TPoint{3, 0}, TPoint{0, -1}, TPoint{0, 2}}) Canvas.SetPixel(P.X, P.Y, 0xFFFFFF);
  // A TColor keeps red in its low byte, a pixel keeps blue there, so 0x332211 is stored as
  // 0x112233. Point {2, 1} is index 1 * 3 + 2 = 5, the last one.
  EXPECT_EQ(Bitmap.Pixels, (std::vector<uint32_t>{0, 0, 0, 0, 0, 0x00112233}));
}
