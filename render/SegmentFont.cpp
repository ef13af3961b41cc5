#include "render/SegmentFont.h"

#include "render/Rounding.h"

// A segment's position here is its bit number in the glyph masks, so moving or inserting a row
// changes the shape of every glyph that uses the rows after it. X runs from 0 to 1, y from 0 to 2
// downwards.
const std::array<TSegmentLine, 13> SegmentTable = {{
    {0, 0, 1, 0},      // top
    {1, 0, 1, 1},      // upper right
    {1, 1, 1, 2},      // lower right
    {0, 2, 1, 2},      // bottom
    {0, 1, 0, 2},      // lower left
    {0, 0, 0, 1},      // upper left
    {0, 1, 1, 1},      // middle
    {0.5, 0, 0.5, 2},  // centre vertical
    {0, 0, 1, 2},      // diagonal down
    {1, 0, 0, 2},      // diagonal up
    {0.5, 1, 1, 2},    // leg
    {0, 1, 1, 0},      // upper arm
    {0, 1, 1, 2},      // lower arm
}};

namespace {

// One bit per segment: bit i lights SegmentTable[i].
enum : uint16_t {
  SegTop = 1 << 0,
  SegUpperRight = 1 << 1,
  SegLowerRight = 1 << 2,
  SegBottom = 1 << 3,
  SegLowerLeft = 1 << 4,
  SegUpperLeft = 1 << 5,
  SegMiddle = 1 << 6,
  SegCentre = 1 << 7,
  SegDiagonalDown = 1 << 8,
  SegDiagonalUp = 1 << 9,
  SegLeg = 1 << 10,
  SegUpperArm = 1 << 11,
  SegLowerArm = 1 << 12,
};
// The six around the outside of the cell.
constexpr uint16_t SegRing = SegTop | SegUpperRight | SegLowerRight | SegBottom | SegLowerLeft | SegUpperLeft;

// Filled at compile time. An entry not assigned stays 0 and draws nothing; some characters share
// one shape, such as 0, D and O, or 5 and S.
constexpr std::array<uint16_t, 128> kGlyphMasks = [] {
  std::array<uint16_t, 128> M{};
  M['-'] = SegMiddle;
  M['0'] = SegRing;
  M['1'] = SegUpperRight | SegLowerRight;
  M['2'] = SegTop | SegUpperRight | SegBottom | SegLowerLeft | SegMiddle;
  M['3'] = SegTop | SegUpperRight | SegLowerRight | SegBottom | SegMiddle;
  M['4'] = SegUpperRight | SegLowerRight | SegUpperLeft | SegMiddle;
  M['5'] = SegTop | SegLowerRight | SegBottom | SegUpperLeft | SegMiddle;
  M['6'] = SegTop | SegLowerRight | SegBottom | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['7'] = SegTop | SegUpperRight | SegLowerRight;
  M['8'] = SegRing | SegMiddle;
  M['9'] = SegTop | SegUpperRight | SegLowerRight | SegBottom | SegUpperLeft | SegMiddle;
  M['A'] = SegTop | SegUpperRight | SegLowerRight | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['B'] = SegRing | SegMiddle;
  M['C'] = SegTop | SegBottom | SegLowerLeft | SegUpperLeft;
  M['D'] = SegRing;
  M['E'] = SegTop | SegBottom | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['F'] = SegTop | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['G'] = SegTop | SegLowerRight | SegBottom | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['H'] = SegUpperRight | SegLowerRight | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['I'] = SegCentre;
  M['K'] = SegLowerLeft | SegUpperLeft | SegUpperArm | SegLowerArm;
  M['L'] = SegBottom | SegLowerLeft | SegUpperLeft;
  M['M'] = SegTop | SegUpperRight | SegLowerRight | SegLowerLeft | SegUpperLeft | SegCentre;
  M['N'] = SegUpperRight | SegLowerRight | SegLowerLeft | SegUpperLeft | SegDiagonalDown;
  M['O'] = SegRing;
  M['P'] = SegTop | SegUpperRight | SegLowerLeft | SegUpperLeft | SegMiddle;
  M['R'] = SegTop | SegUpperRight | SegLowerLeft | SegUpperLeft | SegMiddle | SegLeg;
  M['S'] = SegTop | SegLowerRight | SegBottom | SegUpperLeft | SegMiddle;
  M['T'] = SegTop | SegCentre;
  M['U'] = SegUpperRight | SegLowerRight | SegBottom | SegLowerLeft | SegUpperLeft;
  M['V'] = SegUpperRight | SegUpperLeft | SegDiagonalUp;
  M['W'] = SegUpperRight | SegLowerRight | SegBottom | SegLowerLeft | SegUpperLeft | SegCentre;
  M['Y'] = SegUpperRight | SegLowerRight | SegBottom | SegUpperLeft | SegMiddle;
  return M;
}();

// Lies beyond the 128 mask entries, so the text loop has to catch it before the look-up, which
// would give a blank.
constexpr char16_t kCopyright = u'\u00A9';

struct TGlyphPoint {
  double X, Y;
};
// The copyright sign: an octagon closed on its first point, then an open C.
constexpr TGlyphPoint kCopyrightOuter[] = {{0.2, 0}, {0.8, 0},    {1.1, 0.5},  {1.1, 1.5}, {0.8, 2},
                                           {0.2, 2}, {-0.1, 1.5}, {-0.1, 0.5}, {0.2, 0}};
constexpr TGlyphPoint kCopyrightInner[] = {{0.75, 0.55}, {0.3, 0.55}, {0.3, 1.45}, {0.75, 1.45}};

// The outer octagon reaches x = 1.1, so 1.55 leaves a gap of 0.45 before the next cell, the same
// as SegAdvance leaves after a cell one unit wide.
constexpr double kCopyrightAdvance = 1.55;

}  // namespace

// The bound check keeps any code unit from 128 up out of the array; such a character gets 0.
uint16_t GlyphMask(char16_t Ch) { return Ch < kGlyphMasks.size() ? kGlyphMasks[Ch] : 0; }

void DrawSegText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor Color) {
  // The pen is set before the test for empty text, so that an empty text too leaves it at Color
  // and width 2.
  Canvas.SetPenColor(Color);
  Canvas.SetPenWidth(2);
  double PenX = X;
  if (Text.empty()) return;

  const auto DrawSegment = [&](int Index) {
    const TSegmentLine& S = SegmentTable[static_cast<size_t>(Index)];
    // The position is added before rounding, so segments that meet at a corner round to the same
    // pixel and stay joined.
    Canvas.MoveTo(RoundToInt(S.X1 * Size + PenX), RoundToInt(S.Y1 * Size + Y));
    Canvas.LineTo(RoundToInt(S.X2 * Size + PenX), RoundToInt(S.Y2 * Size + Y));
  };
  const auto DrawPath = [&](const auto& Path) {
    bool First = true;
    for (const TGlyphPoint& P : Path) {
      const int DeviceX = RoundToInt(PenX + P.X * Size), DeviceY = RoundToInt(Y + P.Y * Size);
      if (First)
        Canvas.MoveTo(DeviceX, DeviceY);
      else
        Canvas.LineTo(DeviceX, DeviceY);
      First = false;
    }
  };

  for (char16_t Ch : Text) {
    // Clearing bit 0x20 turns 0x61 (a) into 0x41 (A); the range check keeps other characters from
    // being altered.
    if (Ch >= u'a' && Ch <= u'z') Ch = static_cast<char16_t>(Ch & ~0x20);
    if (Ch == kCopyright) {
      DrawPath(kCopyrightOuter);
      DrawPath(kCopyrightInner);
      PenX += kCopyrightAdvance * Size;
      continue;
    }
    const uint16_t Mask = GlyphMask(Ch);
    for (int I = 0; I < static_cast<int>(SegmentTable.size()); ++I)
      if (Mask & (1u << I)) DrawSegment(I);
    // A blank cell advances too. PenX stays unrounded, so errors don't add up: at Size 10 from X =
    // 100, the cells start at 114.5, 129 and 143.5.
    PenX += SegAdvance * Size;
  }
}

// The fringe goes first, so that the final pass covers it where they overlap and leaves the pen at
// Color.
void DrawGlowText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor GlowColor,
                  TColor Color) {
  DrawSegText(Canvas, Text, X - 1, Y, Size, GlowColor);
  DrawSegText(Canvas, Text, X + 1, Y, Size, GlowColor);
  DrawSegText(Canvas, Text, X, Y, Size, Color);
}
