#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/SegmentFont.h"
#include "tests/toolkit/RecordingCanvas.h"

namespace {

struct TLine {
  TPoint From, To;
  bool operator==(const TLine&) const = default;
};

// Lets a failed comparison print the lines as coordinates; without it the test library could show
// only raw bytes.
std::ostream& operator<<(std::ostream& Out, const TLine& L) {
  return Out << "(" << L.From.X << "," << L.From.Y << ")-(" << L.To.X << "," << L.To.Y << ")";
}

// The lines drawn, each a MoveTo followed by one LineTo; anything else fails.
std::vector<TLine> LinesOf(const TRecordingCanvas& Canvas) {
  std::vector<TLine> Lines;
  for (size_t I = 0; I < Canvas.Calls.size(); I += 2) {
    EXPECT_EQ(Canvas.Calls[I].Op, TCanvasOp::MoveTo) << "call " << I;
    // This check does not stop the function, so the break below is what keeps an odd number of
    // calls from reading past the end.
    EXPECT_LT(I + 1, Canvas.Calls.size());
    if (I + 1 >= Canvas.Calls.size()) break;
    EXPECT_EQ(Canvas.Calls[I + 1].Op, TCanvasOp::LineTo) << "call " << I + 1;
    Lines.push_back({Canvas.Calls[I].Points[0], Canvas.Calls[I + 1].Points[0]});
  }
  return Lines;
}

// Each call uses a fresh canvas, so the result holds the lines of this one text. The colour is
// arbitrary, since LinesOf drops it.
std::vector<TLine> Draw(std::u16string_view Text, double X, double Y, double Size) {
  TRecordingCanvas Canvas;
  DrawSegText(Canvas, Text, X, Y, Size, 0xFFFFFF);
  return LinesOf(Canvas);
}

}  // namespace

TEST(SegmentFont, DrawsEachLitSegmentInAscendingOrderAtItsRoundedPlace) {
  // At size 14 the L spans 934 to 948, with its middle at 22 + 14 = 36 and its foot at 50. The
  // second cell starts at 934 + 1.45 * 14 = 954.3, which puts the right edge of the 1 at 968.3,
  // rounded to 968.
  const std::vector<TLine> L1 = {{{934, 50}, {948, 50}},
                                 {{934, 36}, {934, 50}},
                                 {{934, 22}, {934, 36}},
                                 {{968, 22}, {968, 36}},
                                 {{968, 36}, {968, 50}}};
  EXPECT_EQ(Draw(u"L1", 934, 22, 14), L1);
  EXPECT_EQ(Draw(u"l1", 934, 22, 14), L1);

  // Cells at 0, 14.5, 29, 43.5, 58, 72.5: halves go to the even neighbour.
  // clang-format off
  const std::vector<TLine> Glyphs = {
      {{0, 10}, {10, 10}},                                                                  // - : 6
      {{14, 10}, {14, 20}}, {{14, 0}, {14, 10}}, {{14, 10}, {24, 0}}, {{14, 10}, {24, 20}},  // K : 4 5 11 12
      {{39, 0}, {39, 10}},  {{39, 10}, {39, 20}}, {{29, 10}, {29, 20}}, {{29, 0}, {29, 10}},
      {{29, 0}, {39, 20}},                                                                  // N : 1 2 4 5 8
      {{54, 0}, {54, 10}},  {{44, 0}, {44, 10}},  {{54, 0}, {44, 20}},                       // V : 1 5 9
      {{58, 0}, {68, 0}},   {{68, 0}, {68, 10}},  {{58, 10}, {58, 20}}, {{58, 0}, {58, 10}},
      {{58, 10}, {68, 10}}, {{63, 10}, {68, 20}},                                            // R : 0 1 4 5 6 10
      {{72, 0}, {82, 0}},   {{78, 0}, {78, 20}},                                              // T : 0 7
  };
  // clang-format on
  EXPECT_EQ(Draw(u"-KNVRT", 0, 0, 10), Glyphs);
}

// Segments 0 to 6 are the top, upper right, lower right, bottom, lower left, upper left and middle
// bars. 7 is the upright through the centre, and 8 to 12 are the diagonals whose places the
// drawing test above pins down.
TEST(SegmentFont, GlyphMasksLightTheListedSegments) {
  struct TCase {
    char16_t Ch;
    std::vector<int> Segments;
  };
  const TCase Cases[] = {
      {u'-', {6}},
      {u'0', {0, 1, 2, 3, 4, 5}},
      {u'1', {1, 2}},
      {u'2', {0, 1, 3, 4, 6}},
      {u'3', {0, 1, 2, 3, 6}},
      {u'4', {1, 2, 5, 6}},
      {u'5', {0, 2, 3, 5, 6}},
      {u'6', {0, 2, 3, 4, 5, 6}},
      {u'7', {0, 1, 2}},
      {u'8', {0, 1, 2, 3, 4, 5, 6}},
      {u'9', {0, 1, 2, 3, 5, 6}},
      {u'A', {0, 1, 2, 4, 5, 6}},
      {u'B', {0, 1, 2, 3, 4, 5, 6}},
      {u'C', {0, 3, 4, 5}},
      {u'D', {0, 1, 2, 3, 4, 5}},
      {u'E', {0, 3, 4, 5, 6}},
      {u'F', {0, 4, 5, 6}},
      {u'G', {0, 2, 3, 4, 5, 6}},
      {u'H', {1, 2, 4, 5, 6}},
      {u'I', {7}},
      {u'K', {4, 5, 11, 12}},
      {u'L', {3, 4, 5}},
      {u'M', {0, 1, 2, 4, 5, 7}},
      {u'N', {1, 2, 4, 5, 8}},
      {u'O', {0, 1, 2, 3, 4, 5}},
      {u'P', {0, 1, 4, 5, 6}},
      {u'R', {0, 1, 4, 5, 6, 10}},
      {u'S', {0, 2, 3, 5, 6}},
      {u'T', {0, 7}},
      {u'U', {1, 2, 3, 4, 5}},
      {u'V', {1, 5, 9}},
      {u'W', {1, 2, 3, 4, 5, 7}},
      {u'Y', {1, 2, 3, 5, 6}},
      {u' ', {}},
      {u'.', {}},
      {u'%', {}},
      {u'J', {}},
      {u'Q', {}},
      {u'X', {}},
      {u'Z', {}},
      {u'a', {}},  // folding is the text drawing's business
      {u'\u00E9', {}},
      {u'\u00A9', {}},  // drawn by its own paths
      {u'\uFFFF', {}},
  };
  for (const TCase& Case : Cases) {
    unsigned Expected = 0;
    // Segment N is bit N, so the 1 with segments 1 and 2 gives 2 + 4 = 6, and a character with an
    // empty list must give 0.
    for (int Segment : Case.Segments) Expected |= 1u << Segment;
    // The cast prints the character code; C++20 has no stream output for char16_t on a narrow
    // stream.
    EXPECT_EQ(GlyphMask(Case.Ch), Expected) << "character " << static_cast<int>(Case.Ch);
  }
}

TEST(SegmentFont, BlanksTakeACellAndOnlyAsciiLettersFold) {
  // At size 10 the third cell starts at 29, so the right edge of a 1 there is at 39. The line
  // matches only if both characters before it draw nothing yet still advance.
  const std::vector<TLine> OneInThirdCell = {{{39, 0}, {39, 10}}, {{39, 10}, {39, 20}}};
  EXPECT_EQ(Draw(u"\u00E9J1", 0, 0, 10), OneInThirdCell);
  EXPECT_EQ(Draw(u"\U0001F6001", 0, 0, 10), OneInThirdCell);  // two code units, two cells
  // These two characters directly follow z in ASCII, so they test the upper end of the folding
  // range.
  EXPECT_EQ(Draw(u"{|1", 0, 0, 10), OneInThirdCell);          // not letters: no folding

  // "HIGH 10000" is ten cells: the last zero's left edge lies nine advances on.
  const std::vector<TLine> High = Draw(u"HIGH 10000", 417, 22, 13);
  ASSERT_FALSE(High.empty());
  // Nine advances of 1.45 * 13 = 18.85 make 169.65, and 417 + 169.65 rounds to 587. The last line
  // of a 0 is its highest segment, 5, the upper left bar from 22 to 35.
  EXPECT_EQ(High.back(), (TLine{{587, 22}, {587, 35}}));
}

// The sign is two polylines, a closed outline of eight sides and an open inner hook, so LinesOf
// with its strict pairs cannot read it and the raw calls are compared.
TEST(SegmentFont, CopyrightSignIsTwoPathsAndAdvancesFurther) {
  TRecordingCanvas Canvas;
  DrawSegText(Canvas, u"\u00A91", 100, 50, 12, 0xFFFFFF);
  std::vector<TCanvasCall> Expected;
  const auto Add = [&](TCanvasOp Op, TPoint P) { Expected.push_back({Op, {P}, 0xFFFFFF, 2, 0xFFFFFF, {}, 0}); };
  Add(TCanvasOp::MoveTo, {102, 50});
  for (const TPoint P : {TPoint{110, 50}, TPoint{113, 56}, TPoint{113, 68}, TPoint{110, 74}, TPoint{102, 74},
                         TPoint{99, 68}, TPoint{99, 56}, TPoint{102, 50}})
    Add(TCanvasOp::LineTo, P);
  Add(TCanvasOp::MoveTo, {109, 57});
  for (const TPoint P : {TPoint{104, 57}, TPoint{104, 67}, TPoint{109, 67}}) Add(TCanvasOp::LineTo, P);
  // The "1" in a cell 1.55 * 12 = 18.6 further on: its right edge at 130.6.
  Add(TCanvasOp::MoveTo, {131, 50});
  Add(TCanvasOp::LineTo, {131, 62});
  Add(TCanvasOp::MoveTo, {131, 62});
  Add(TCanvasOp::LineTo, {131, 74});
  EXPECT_EQ(Canvas.Calls, Expected);
}

// The pen starts with another colour and width, so the final values can only come from DrawSegText
// itself.
TEST(SegmentFont, EmptyTextStillSetsThePen) {
  TRecordingCanvas Canvas;
  Canvas.SetPenColor(0x123456);
  Canvas.SetPenWidth(4);
  DrawSegText(Canvas, u"", 10, 10, 12, 0xF0D2AA);
  EXPECT_TRUE(Canvas.Calls.empty());
  EXPECT_EQ(Canvas.PenColor(), 0xF0D2AAu);
  EXPECT_EQ(Canvas.PenWidth(), 2);
}

TEST(SegmentFont, GlowTextDrawsLeftAndRightFringesThenTheText) {
  TRecordingCanvas Canvas;
  // The right edge of the 1 is at 20 + 10 = 30; the fringes lie one pixel to each side of it.
  DrawGlowText(Canvas, u"1", 20, 0, 10, 0x875F23, 0xFFFFFF);
  // Three passes of two segments with two calls each make 12. Stopping here on another count also
  // keeps I / 4 within the three entries of Passes.
  ASSERT_EQ(Canvas.Calls.size(), 12u);
  const struct {
    int X;
    TColor Color;
  } Passes[] = {{29, 0x875F23}, {31, 0x875F23}, {30, 0xFFFFFF}};
  for (size_t I = 0; I < Canvas.Calls.size(); ++I) {
    EXPECT_EQ(Canvas.Calls[I].Points[0].X, Passes[I / 4].X) << "call " << I;
    EXPECT_EQ(Canvas.Calls[I].PenColor, Passes[I / 4].Color) << "call " << I;
    EXPECT_EQ(Canvas.Calls[I].PenWidth, 2) << "call " << I;
  }
  EXPECT_EQ(Canvas.PenColor(), 0xFFFFFFu);
}
