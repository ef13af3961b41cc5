#include "render/SegmentFont.h"

#include <cmath>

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

constexpr std::array<uint16_t, 128> kGlyphMasks = [] {
  std::array<uint16_t, 128> M{};
  M['-'] = 64;
  M['0'] = 63;
  M['1'] = 6;
  M['2'] = 91;
  M['3'] = 79;
  M['4'] = 102;
  M['5'] = 109;
  M['6'] = 125;
  M['7'] = 7;
  M['8'] = 127;
  M['9'] = 111;
  M['A'] = 119;
  M['B'] = 127;
  M['C'] = 57;
  M['D'] = 63;
  M['E'] = 121;
  M['F'] = 113;
  M['G'] = 125;
  M['H'] = 118;
  M['I'] = 128;
  M['K'] = 6192;
  M['L'] = 56;
  M['M'] = 183;
  M['N'] = 310;
  M['O'] = 63;
  M['P'] = 115;
  M['R'] = 1139;
  M['S'] = 109;
  M['T'] = 129;
  M['U'] = 62;
  M['V'] = 546;
  M['W'] = 190;
  M['Y'] = 110;
  return M;
}();

constexpr char16_t kCopyright = u'\u00A9';

struct TGlyphPoint {
  double X, Y;
};
// The copyright sign: an octagon closed on its first point, then an open C.
constexpr TGlyphPoint kCopyrightOuter[] = {{0.2, 0}, {0.8, 0},   {1.1, 0.5},  {1.1, 1.5}, {0.8, 2},
                                           {0.2, 2}, {-0.1, 1.5}, {-0.1, 0.5}, {0.2, 0}};
constexpr TGlyphPoint kCopyrightInner[] = {{0.75, 0.55}, {0.3, 0.55}, {0.3, 1.45}, {0.75, 1.45}};

constexpr double kAdvance = 1.45;
constexpr double kCopyrightAdvance = 1.55;

int Round(double V) { return static_cast<int>(std::nearbyint(V)); }

}  // namespace

uint16_t GlyphMask(char16_t Ch) { return Ch < kGlyphMasks.size() ? kGlyphMasks[Ch] : 0; }

void DrawSegText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor Color) {
  Canvas.SetPenColor(Color);
  Canvas.SetPenWidth(2);
  double PenX = X;
  if (Text.empty()) return;

  const auto DrawSegment = [&](int Index) {
    const TSegmentLine& S = SegmentTable[static_cast<size_t>(Index)];
    Canvas.MoveTo(Round(S.X1 * Size + PenX), Round(S.Y1 * Size + Y));
    Canvas.LineTo(Round(S.X2 * Size + PenX), Round(S.Y2 * Size + Y));
  };
  const auto DrawPath = [&](const auto& Path) {
    bool First = true;
    for (const TGlyphPoint& P : Path) {
      const int DeviceX = Round(PenX + P.X * Size), DeviceY = Round(Y + P.Y * Size);
      if (First)
        Canvas.MoveTo(DeviceX, DeviceY);
      else
        Canvas.LineTo(DeviceX, DeviceY);
      First = false;
    }
  };

  for (char16_t Ch : Text) {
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
    PenX += kAdvance * Size;
  }
}

void DrawGlowText(TCanvas& Canvas, std::u16string_view Text, double X, double Y, double Size, TColor GlowColor,
                  TColor Color) {
  DrawSegText(Canvas, Text, X - 1, Y, Size, GlowColor);
  DrawSegText(Canvas, Text, X + 1, Y, Size, GlowColor);
  DrawSegText(Canvas, Text, X, Y, Size, Color);
}
