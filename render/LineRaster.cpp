#include "render/LineRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "render/RasterMath.h"

namespace {

struct TSegment {
  int64_t X0, Y0, X1, Y1;
};

// Coordinates up to this size keep every product of the rasterisers inside 64
// bits; a segment reaching further out is first cut, in floating point, to the
// bitmap with a margin wider than any pen, which moves its pixels by at most a
// rounding. Nothing the game draws comes near this.
constexpr int64_t kFarCoordinate = int64_t{1} << 20;
constexpr double kFarMargin = 512;

bool IsFar(int64_t V) { return V > kFarCoordinate || V < -kFarCoordinate; }

// Liang-Barsky clip to the widened bitmap; false when nothing is left.
bool BringNear(TSegment& S, int Width, int Height) {
  if (!IsFar(S.X0) && !IsFar(S.Y0) && !IsFar(S.X1) && !IsFar(S.Y1)) return true;
  const double X0 = static_cast<double>(S.X0), Y0 = static_cast<double>(S.Y0);
  const double Dx = static_cast<double>(S.X1 - S.X0), Dy = static_cast<double>(S.Y1 - S.Y0);
  double T0 = 0, T1 = 1;
  const auto Cut = [&](double P, double Q) {  // keeps the part with P * t <= Q
    if (P == 0) return Q >= 0;
    const double T = Q / P;
    if (P < 0)
      T0 = std::max(T0, T);
    else
      T1 = std::min(T1, T);
    return T0 <= T1;
  };
  if (!Cut(-Dx, X0 + kFarMargin) || !Cut(Dx, Width + kFarMargin - X0) || !Cut(-Dy, Y0 + kFarMargin) ||
      !Cut(Dy, Height + kFarMargin - Y0))
    return false;
  S = {static_cast<int64_t>(std::nearbyint(X0 + T0 * Dx)), static_cast<int64_t>(std::nearbyint(Y0 + T0 * Dy)),
       static_cast<int64_t>(std::nearbyint(X0 + T1 * Dx)), static_cast<int64_t>(std::nearbyint(Y0 + T1 * Dy))};
  return true;
}

// Beyond any column: the side of a row's span that nothing has set yet.
constexpr int64_t kUnbounded = int64_t{1} << 40;

// The end discs of a round pen W wide, in doubled coordinates: in a row at
// doubled height Ey < W from a disc's centre, the pixels whose doubled centre
// lies within Reach[Ey] of the centre's column, the largest U with
// U^2 + Ey^2 < W^2. Reach[W] stands for every row further off, which the disc
// does not reach.
constexpr int kTabledPenWidth = 16;
using TReach = std::array<int64_t, TCanvas::kMaxPenWidth + 1>;

constexpr void BuildReach(int64_t W, TReach& Reach) {
  int64_t U = 0;  // grows as the row nears the centre
  for (int64_t Ey = W - 1; Ey >= 0; --Ey) {
    while ((U + 1) * (U + 1) + Ey * Ey < W * W) ++U;
    Reach[static_cast<size_t>(Ey)] = U;
  }
  Reach[static_cast<size_t>(W)] = -kUnbounded;
}

// Built once, at compile time, for the narrow pens the game draws with.
constexpr auto kReachTables = [] {
  std::array<TReach, kTabledPenWidth + 1> Tables{};
  for (int W = 1; W <= kTabledPenWidth; ++W) BuildReach(W, Tables[static_cast<size_t>(W)]);
  return Tables;
}();

// A stroke of a round pen W wide in doubled coordinates, from its upper end A
// to B, running right or straight down (one running left is drawn mirrored:
// column x becomes -1 - x).
struct TStroke {
  int64_t Ax, Ay, Bx, By, W;
  const TReach& Reach;

  // Widens Lo .. Hi by a disc's pixels in row Y.
  void AddDisc(int64_t Cx, int64_t Cy, int64_t Y, int64_t& Lo, int64_t& Hi) const {
    const int64_t U = Reach[static_cast<size_t>(std::min(std::abs(2 * Y + 1 - Cy), W))];
    // Arithmetic shifts divide by two rounding down.
    Lo = std::min(Lo, -((U + 1 - Cx) >> 1));
    Hi = std::max(Hi, (Cx - 1 + U) >> 1);
  }
};

// A level stroke (or a lone point) is its two discs.
template <typename TEmit>
void TraceLevelStroke(const TStroke& S, int64_t RowFirst, int64_t RowLast, TEmit&& Emit) {
  for (int64_t Y = RowFirst; Y <= RowLast; ++Y) {
    int64_t Lo = kUnbounded, Hi = -kUnbounded;
    S.AddDisc(S.Ax, S.Ay, Y, Lo, Hi);
    S.AddDisc(S.Bx, S.By, Y, Lo, Hi);
    Emit(Y, Lo, Hi);
  }
}

// Any other stroke. Its outline, top to bottom, is on the right the arc of A's
// disc, the right edge of the strip of points closer than W / 2 to the line
// through A and B, and the arc of B's disc; on the left the same. The edges
// of the strip touch the discs where the radii square to the segment meet
// them, H = W Dx / |D| above and below A and B. A row's span is the strip's
// where an edge of it is the outline on that side, else the discs'.
//
// For a pixel centre the cross product C = (X - Ax) Dy - (Y - Ay) Dx says on
// which side of the line it lies and how far: inside the strip when
// C^2 < W^2 |D|^2 (no square root needed). It grows by 2 Dy a column to the
// right and falls by 2 Dx a row down, so from one row to the next each edge of
// the strip moves right by Dx / Dy columns, rounded down or up: one square
// tells which.
template <typename TEmit>
void TraceSlantedStroke(const TStroke& S, int64_t RowFirst, int64_t RowLast, TEmit&& Emit) {
  const int64_t Ax = S.Ax, Ay = S.Ay, W = S.W, Dx = S.Bx - S.Ax, Dy = S.By - S.Ay;
  const int64_t DD = Dx * Dx + Dy * Dy, HH = W * W * Dx * Dx;  // H^2 = HH / DD

  // The rows of a disc's upper or lower half lie K = 1, 3, .. W - 1 (even
  // W) or K = 0, 2, .. W - 1 (odd W) above or below its centre; those beyond
  // H and those not within it give where each edge of the strip takes over.
  int64_t Rows = 0, BeyondH = 0, NotWithinH = 0;
  for (int64_t K = W & 1 ? 0 : 1; K < W; K += 2) {
    ++Rows;
    BeyondH += K * K * DD > HH;
    NotWithinH += K * K * DD >= HH;
  }
  const int64_t AboveA = FloorDiv(Ay - W - 1, 2) + 1, AtA = FloorDiv(Ay, 2);
  const int64_t AboveB = FloorDiv(S.By - W - 1, 2) + 1, AtB = FloorDiv(S.By, 2);
  const int64_t RightFrom = AboveA + BeyondH, RightTo = AboveB + NotWithinH;
  const int64_t LeftFrom = AtA + Rows - NotWithinH, LeftTo = AtB + Rows - BeyondH;

  // The strip's edges in the first row: they lie W |D| / Dy to either side
  // of the line along a row, which is at least W Dx / Dy and at most W more,
  // so a start W Dx / Dy out finds each within a few columns.
  const int64_t Limit = W * W * DD, ColumnStep = 2 * Dy, Shift = Dx / Dy, RowStep = 2 * Shift * Dy - 2 * Dx;
  const auto LeftInside = [Limit](int64_t C) { return C > 0 || C * C < Limit; };
  const auto RightInside = [Limit](int64_t C) { return C < 0 || C * C < Limit; };
  const int64_t FirstY = 2 * RowFirst + 1;
  int64_t Lo = (Ax + CeilDiv((FirstY - Ay - W) * Dx, Dy)) >> 1;
  int64_t LoCross = (2 * Lo + 1 - Ax) * Dy - (FirstY - Ay) * Dx;
  while (LeftInside(LoCross - ColumnStep)) --Lo, LoCross -= ColumnStep;
  int64_t Hi = (Ax + FloorDiv((FirstY - Ay + W) * Dx, Dy) - 1) >> 1;
  int64_t BeyondCross = (2 * Hi + 3 - Ax) * Dy - (FirstY - Ay) * Dx;  // of the column after Hi
  while (RightInside(BeyondCross)) ++Hi, BeyondCross += ColumnStep;

  for (int64_t Y = RowFirst; Y <= RowLast; ++Y) {
    int64_t RowLo = Lo, RowHi = Hi;
    if (Y < LeftFrom || Y >= RightTo) {  // near an end
      if (Y < LeftFrom || Y >= LeftTo) RowLo = kUnbounded;
      if (Y < RightFrom || Y >= RightTo) RowHi = -kUnbounded;
      S.AddDisc(Ax, Ay, Y, RowLo, RowHi);
      S.AddDisc(S.Bx, S.By, Y, RowLo, RowHi);
    }
    Emit(Y, RowLo, RowHi);
    Lo += Shift;
    LoCross += RowStep;
    if (!LeftInside(LoCross)) {
      ++Lo;
      LoCross += ColumnStep;
    }
    Hi += Shift;
    BeyondCross += RowStep;
    if (RightInside(BeyondCross)) {
      ++Hi;
      BeyondCross += ColumnStep;
    }
  }
}

// Rows [RowFirst, RowLast] of a stroke, each as Emit(Y, First, Last) in the
// stroke's columns (mirrored ones when it runs left); First > Last for a row
// without pixels.
template <typename TEmit>
void TraceStroke(const TStroke& S, int64_t RowFirst, int64_t RowLast, TEmit&& Emit) {
  if (S.Ay == S.By)
    TraceLevelStroke(S, RowFirst, RowLast, Emit);
  else
    TraceSlantedStroke(S, RowFirst, RowLast, Emit);
}

// A segment's stroke in doubled coordinates, which keep pixel centres
// (2p + 1) and corners (2p) integral. The stroke is the same either way round
// and mirrored: it runs from its upper end, and a stroke running left is
// mirrored. Built holds the disc table of a pen too wide for the tabled ones.
struct TStrokeSetup {
  TStroke Stroke;
  bool Mirrored;
  bool Swapped;               // the upper end is the segment's second point
  int64_t RowFirst, RowLast;  // every row it reaches
};

TStrokeSetup SetUpStroke(const TSegment& S, int64_t W, TReach& Built) {
  const int64_t Odd = W & 1;
  int64_t Ax = 2 * S.X0 + Odd, Ay = 2 * S.Y0 + Odd, Bx = 2 * S.X1 + Odd, By = 2 * S.Y1 + Odd;
  const bool Swapped = Ay > By;
  if (Swapped) std::swap(Ax, Bx), std::swap(Ay, By);
  const bool Mirrored = Bx < Ax;
  if (Mirrored) Ax = -Ax, Bx = -Bx;
  if (W > kTabledPenWidth) BuildReach(W, Built);
  const TReach& Reach = W > kTabledPenWidth ? Built : kReachTables[static_cast<size_t>(W)];
  return {{Ax, Ay, Bx, By, W, Reach}, Mirrored, Swapped, FloorDiv(Ay - W - 1, 2) + 1, CeilDiv(By + W - 1, 2) - 1};
}

}  // namespace

void DrawThinLine(TBitmap& Target, TPoint From, TPoint To, uint32_t Pixel) {
  TSegment S{From.X, From.Y, To.X, To.Y};
  if (!BringNear(S, Target.Width, Target.Height)) return;
  const int64_t Dx = S.X1 - S.X0, Dy = S.Y1 - S.Y0;
  const bool XMajor = std::abs(Dx) >= std::abs(Dy);
  // Major axis a, minor axis b; step i = 0 .. N - 1 lights the pixel at
  // a0 + Sa * i, b0 + Sb * k(i), with k(i) = floor((2 i M + C) / 2N).
  const int64_t N = XMajor ? std::abs(Dx) : std::abs(Dy);
  if (N == 0) return;
  const int64_t M = XMajor ? std::abs(Dy) : std::abs(Dx);
  const int64_t A0 = XMajor ? S.X0 : S.Y0, B0 = XMajor ? S.Y0 : S.X0;
  const int64_t Sa = (XMajor ? Dx : Dy) < 0 ? -1 : 1;
  const int64_t Sb = (XMajor ? Dy : Dx) < 0 ? -1 : 1;
  const int64_t LimitA = XMajor ? Target.Width : Target.Height;
  const int64_t LimitB = XMajor ? Target.Height : Target.Width;
  const int64_t C = Sb > 0 ? N - 1 : N;  // ties toward the smaller coordinate

  // A line between two points of the bitmap lies inside it: every step, and
  // the first with k(0) = 0, as 0 <= C < 2N.
  const auto InBitmap = [&](int64_t X, int64_t Y) { return X >= 0 && Y >= 0 && X < Target.Width && Y < Target.Height; };
  int64_t First = 0, Last = N - 1, K = 0, Remainder = C;
  if (!InBitmap(S.X0, S.Y0) || !InBitmap(S.X1, S.Y1)) {
    // Steps whose major coordinate is inside.
    First = Sa > 0 ? std::max<int64_t>(0, -A0) : std::max<int64_t>(0, A0 - (LimitA - 1));
    Last = Sa > 0 ? std::min(N - 1, LimitA - 1 - A0) : std::min(N - 1, A0);
    // Steps whose minor offset k lies in [KLo, KHi], i.e. inside.
    const int64_t KLo = Sb > 0 ? -B0 : B0 - (LimitB - 1);
    const int64_t KHi = Sb > 0 ? LimitB - 1 - B0 : B0;
    if (M == 0) {
      if (KLo > 0 || KHi < 0) return;
    } else {
      First = std::max(First, CeilDiv(2 * N * KLo - C, 2 * M));
      Last = std::min(Last, FloorDiv(2 * N * (KHi + 1) - C - 1, 2 * M));
    }
    if (First > Last) return;
    const int64_t Numerator = 2 * First * M + C;
    K = FloorDiv(Numerator, 2 * N);
    Remainder = Numerator - K * 2 * N;
  }
  const int64_t A = A0 + Sa * First, B = B0 + Sb * K;
  const ptrdiff_t Stride = Target.Width;
  uint32_t* P = XMajor ? Target.Row(static_cast<int>(B)) + A : Target.Row(static_cast<int>(A)) + B;
  const ptrdiff_t MajorStep = XMajor ? Sa : Sa * Stride;
  const ptrdiff_t MinorStep = XMajor ? Sb * Stride : Sb;
  for (int64_t I = First; I <= Last; ++I) {
    *P = Pixel;
    P += MajorStep;
    Remainder += 2 * M;
    if (Remainder >= 2 * N) {
      Remainder -= 2 * N;
      P += MinorStep;
    }
  }
}

void DrawWideSegment(TBitmap& Target, TPoint From, TPoint To, int Width, uint32_t Pixel) {
  TSegment S{From.X, From.Y, To.X, To.Y};
  if (!BringNear(S, Target.Width, Target.Height)) return;
  TReach Built;
  const TStrokeSetup Setup = SetUpStroke(S, Width, Built);
  const int64_t RowFirst = std::max<int64_t>(0, Setup.RowFirst);
  const int64_t RowLast = std::min<int64_t>(Target.Height - 1, Setup.RowLast);
  if (RowFirst > RowLast) return;
  if (Setup.Mirrored)
    TraceStroke(Setup.Stroke, RowFirst, RowLast,
                [&](int64_t Y, int64_t Lo, int64_t Hi) { FillRowSpan(Target, Y, -1 - Hi, -1 - Lo, Pixel); });
  else
    TraceStroke(Setup.Stroke, RowFirst, RowLast,
                [&](int64_t Y, int64_t Lo, int64_t Hi) { FillRowSpan(Target, Y, Lo, Hi, Pixel); });
}

void DrawWideSegment(TBitmap& Target, TPoint From, TPoint To, int Width, uint32_t Pixel, TWideStrokeCache& Cache) {
  // Cached: strokes of near segments, whose every row fits an entry.
  const TSegment S{From.X, From.Y, To.X, To.Y};
  const bool Near = !IsFar(S.X0) && !IsFar(S.Y0) && !IsFar(S.X1) && !IsFar(S.Y1);
  const int64_t Rows = std::abs(S.Y1 - S.Y0) + Width + 1;  // at least its rows
  if (!Near || Rows > TWideStrokeCache::kMaxRows || std::abs(S.X1 - S.X0) > TWideStrokeCache::kMaxRun) {
    DrawWideSegment(Target, From, To, Width, Pixel);
    return;
  }
  const bool Swapped = S.Y0 > S.Y1;
  const int64_t X0 = Swapped ? S.X1 : S.X0, Y0 = Swapped ? S.Y1 : S.Y0;
  TWideStrokeCache::TEntry& Entry =
      Cache.Find(Width, static_cast<int>((Swapped ? S.X0 : S.X1) - X0), static_cast<int>((Swapped ? S.Y0 : S.Y1) - Y0));
  if (Entry.Rows < 0) {  // traced once, at the upper end's pixel (X0, Y0)
    TReach Built;
    const TStrokeSetup Setup = SetUpStroke(S, Width, Built);
    Entry.FirstRow = static_cast<int32_t>(Setup.RowFirst - Y0);
    Entry.Rows = 0;
    int64_t Left = kUnbounded, Right = -kUnbounded;
    TraceStroke(Setup.Stroke, Setup.RowFirst, Setup.RowLast, [&](int64_t, int64_t Lo, int64_t Hi) {
      if (Setup.Mirrored) std::tie(Lo, Hi) = std::pair(-1 - Hi, -1 - Lo);
      const bool Empty = Lo > Hi;
      if (!Empty) Left = std::min(Left, Lo - X0), Right = std::max(Right, Hi - X0);
      const size_t Row = static_cast<size_t>(Entry.Rows);
      Entry.Spans[2 * Row] = static_cast<int16_t>(Empty ? 1 : Lo - X0);
      Entry.Spans[2 * Row + 1] = static_cast<int16_t>(Empty ? 0 : Hi - X0);
      ++Entry.Rows;
    });
    Entry.Left = static_cast<int32_t>(std::min(Left, int64_t{0}));
    Entry.Right = static_cast<int32_t>(std::max(Right, int64_t{0}));
  }
  const int64_t Top = Y0 + Entry.FirstRow;
  const int64_t First = std::max<int64_t>(0, -Top), End = std::min<int64_t>(Entry.Rows, Target.Height - Top);
  const int16_t* Span = Entry.Spans.data();
  if (First == 0 && End == Entry.Rows && X0 + Entry.Left >= 0 && X0 + Entry.Right < Target.Width) {
    // Wholly inside: nothing to cut.
    uint32_t* Row = Target.Row(static_cast<int>(Top)) + X0;
    for (int64_t R = 0; R < End; ++R, Row += Target.Width, Span += 2)
      if (Span[0] <= Span[1]) FillRun(Row + Span[0], Span[1] - Span[0] + 1, Pixel);
    return;
  }
  for (int64_t R = First; R < End; ++R) FillRowSpan(Target, Top + R, X0 + Span[2 * R], X0 + Span[2 * R + 1], Pixel);
}
