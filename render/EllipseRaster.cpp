#include "render/EllipseRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "render/RasterMath.h"

namespace {

struct TSpan {
  int64_t First, Last;
  bool Empty() const { return First > Last; }
};
constexpr TSpan kNoSpan{1, 0};

// An ellipse centred on (Cx2 / 2, Cy2 / 2) with doubled semi-axes A2, B2, all in
// pixel-edge coordinates; a pixel (x, y) has the doubled centre (2x + 1, 2y + 1).
struct TEllipse {
  int64_t Cx2, Cy2, A2, B2;

  // The pixels of row Y whose centres lie inside or on the ellipse, as a span
  // symmetric about the centre.
  TSpan Row(int64_t Y) const {
    if (A2 <= 0 || B2 <= 0) return kNoSpan;
    const double Oy = static_cast<double>(2 * Y + 1 - Cy2);
    const double A = static_cast<double>(A2), B = static_cast<double>(B2);
    if (std::abs(Oy) > B) return kNoSpan;
    // Largest doubled offset Q with Q^2 B^2 <= A^2 (B^2 - Oy^2), of the parity
    // that pixel centres have.
    const double Bound = A * A * (B * B - Oy * Oy);
    int64_t Q = static_cast<int64_t>(std::sqrt(Bound) / B);
    while (static_cast<double>(Q + 1) * static_cast<double>(Q + 1) * B * B <= Bound) ++Q;
    while (Q >= 0 && static_cast<double>(Q) * static_cast<double>(Q) * B * B > Bound) --Q;
    if (((Q - Cx2 - 1) & 1) != 0) --Q;
    if (Q < 0) return kNoSpan;
    return {(Cx2 - 1 - Q) / 2, (Cx2 - 1 + Q) / 2};
  }
};

TSpan Intersect(TSpan A, TSpan B) { return {std::max(A.First, B.First), std::min(A.Last, B.Last)}; }

}  // namespace

void DrawEllipseRaster(TBitmap& Target, int Left, int Top, int Right, int Bottom, int PenWidth, uint32_t PenPixel,
                       std::optional<uint32_t> BrushPixel) {
  if (Right < Left) std::swap(Left, Right);
  if (Bottom < Top) std::swap(Top, Bottom);
  const int64_t BoxWidth = int64_t{Right} - Left, BoxHeight = int64_t{Bottom} - Top;
  if (BoxWidth == 0 || BoxHeight == 0) return;
  const int64_t Cx2 = int64_t{Left} + Right, Cy2 = int64_t{Top} + Bottom;
  const int64_t Spread = PenWidth - 1;
  const TEllipse Outer{Cx2, Cy2, BoxWidth + Spread, BoxHeight + Spread};
  const TEllipse Inner{Cx2, Cy2, BoxWidth - Spread, BoxHeight - Spread};

  const int64_t RowFirst = std::max<int64_t>(0, CeilDiv(Cy2 - 1 - Outer.B2, 2));
  const int64_t RowLast = std::min<int64_t>(Target.Height - 1, FloorDiv(Cy2 - 1 + Outer.B2, 2));
  // A brush of the pen's colour (a disc) fills the ring's whole span: the
  // hole lies inside it.
  const bool Solid = BrushPixel && *BrushPixel == PenPixel;
  for (int64_t Y = RowFirst; Y <= RowLast; ++Y) {
    const TSpan Ring = Outer.Row(Y);
    if (Ring.Empty()) continue;
    if (Solid) {
      FillRowSpan(Target, Y, Ring.First, Ring.Last, PenPixel);
      continue;
    }
    // The inside of the ring: pixels of the inner ellipse whose four
    // neighbours also belong to it.
    TSpan Hole = Inner.Row(Y);
    Hole = Intersect({Hole.First + 1, Hole.Last - 1}, Intersect(Inner.Row(Y - 1), Inner.Row(Y + 1)));
    if (Hole.Empty()) {
      FillRowSpan(Target, Y, Ring.First, Ring.Last, PenPixel);
      continue;
    }
    if (BrushPixel) FillRowSpan(Target, Y, Hole.First, Hole.Last, *BrushPixel);
    FillRowSpan(Target, Y, Ring.First, Hole.First - 1, PenPixel);
    FillRowSpan(Target, Y, Hole.Last + 1, Ring.Last, PenPixel);
  }
}
