#include "render/LineRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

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

// floor(A / K) for K > 0 without a slow 64-bit division: every value here is
// far below 2^53, so the floating-point quotient is off by at most one.
int64_t FloorQuotient(int64_t A, int64_t K) {
  int64_t Q = static_cast<int64_t>(static_cast<double>(A) / static_cast<double>(K));
  while (Q * K > A) --Q;
  while ((Q + 1) * K <= A) ++Q;
  return Q;
}

// floor(A / K) for K > 0 while A grows by a fixed step per row: one quotient
// when it starts, then additions only.
class TFloorStepper {
public:
  TFloorStepper(int64_t A, int64_t Step, int64_t K)
      : FK(K), FQ(FloorQuotient(A, K)), FR(A - FQ * K), FStepQ(FloorQuotient(Step, K)), FStepR(Step - FStepQ * K) {}
  int64_t Value() const { return FQ; }
  void Advance() {  // without a branch: the carry is as good as random
    FR += FStepR;
    const int64_t Carry = FR >= FK;
    FR -= Carry * FK;
    FQ += FStepQ + Carry;
  }

private:
  int64_t FK, FQ, FR, FStepQ, FStepR;
};

// The integers P with Lo <= K * P + C <= Hi, as [First, Last] (empty when
// First > Last), row after row while C grows by Step per row. K == 0 gives
// every P or none.
struct TRange {
  int64_t First, Last;
};
constexpr int64_t kUnbounded = int64_t{1} << 40;
class TLinearRows {
public:
  static TLinearRows Start(int64_t K, int64_t C, int64_t Step, int64_t Lo, int64_t Hi) {
    // Lo <= K P + C <= Hi  <=>  -Hi <= -K P - C <= -Lo
    return K < 0 ? TLinearRows(-K, -C, -Step, -Hi, -Lo) : TLinearRows(K, C, Step, Lo, Hi);
  }
  TRange Range() const {
    if (FFlat) return (FLo <= FC && FC <= FHi) ? TRange{-kUnbounded, kUnbounded} : TRange{1, 0};
    return {-FNegatedFirst.Value(), FLast.Value()};
  }
  void Advance() {
    FC += FStep;
    FNegatedFirst.Advance();
    FLast.Advance();
  }

private:
  // K >= 0 here. First = ceil((Lo - C) / K) = -floor((C - Lo) / K).
  TLinearRows(int64_t K, int64_t C, int64_t Step, int64_t Lo, int64_t Hi)
      : FFlat(K == 0),
        FC(C),
        FStep(Step),
        FLo(Lo),
        FHi(Hi),
        FNegatedFirst(C - Lo, Step, std::max<int64_t>(K, 1)),
        FLast(Hi - C, -Step, std::max<int64_t>(K, 1)) {}

  bool FFlat;
  int64_t FC, FStep, FLo, FHi;
  TFloorStepper FNegatedFirst, FLast;
};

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

  // Steps whose major coordinate is inside.
  int64_t First = Sa > 0 ? std::max<int64_t>(0, -A0) : std::max<int64_t>(0, A0 - (LimitA - 1));
  int64_t Last = Sa > 0 ? std::min(N - 1, LimitA - 1 - A0) : std::min(N - 1, A0);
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
  const int64_t K = FloorDiv(Numerator, 2 * N);
  int64_t Remainder = Numerator - K * 2 * N;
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
  // Doubled coordinates keep pixel centres (2p + 1) and corners (2p) integral.
  const int64_t W = Width;
  const int64_t Odd = W & 1;
  const int64_t Ax = 2 * S.X0 + Odd, Ay = 2 * S.Y0 + Odd, Bx = 2 * S.X1 + Odd, By = 2 * S.Y1 + Odd;
  const int64_t Dx = Bx - Ax, Dy = By - Ay, DD = Dx * Dx + Dy * Dy;
  const int64_t R2 = W * W;  // squared doubled radius
  // Along the body, |cross(P - A, D)| < W |D|, as an integer bound.
  const int64_t CrossLimit = LargestRootBelow(R2 * DD);

  const int64_t RowFirst = std::max<int64_t>(0, FloorDiv(std::min(Ay, By) - W - 1, 2) + 1);
  const int64_t RowLast = std::min<int64_t>(Target.Height - 1, CeilDiv(std::max(Ay, By) + W - 1, 2) - 1);
  if (RowFirst > RowLast) return;
  // The body between the ends, for a pixel P of row Y: 0 < dot(P - A, D) <
  // |D|^2 and the cross bound, both linear in the column.
  const int64_t FirstEyA = 2 * RowFirst + 1 - Ay;
  TLinearRows Along = TLinearRows::Start(2 * Dx, (1 - Ax) * Dx + FirstEyA * Dy, 2 * Dy, 1, DD - 1);
  TLinearRows Across = TLinearRows::Start(2 * Dy, (1 - Ax) * Dy - FirstEyA * Dx, -2 * Dx, -CrossLimit, CrossLimit);
  // The end discs: in a row at doubled height Ey from a disc's centre Cx the
  // pixels with |2x + 1 - Cx| <= Reach[|Ey|].
  std::array<int64_t, TCanvas::kMaxPenWidth + 1> Reach;
  for (int64_t Ey = 0; Ey < W; ++Ey) Reach[static_cast<size_t>(Ey)] = LargestRootBelow(R2 - Ey * Ey);
  for (int64_t Y = RowFirst; Y <= RowLast; ++Y, Along.Advance(), Across.Advance()) {
    int64_t Lo = kUnbounded, Hi = -kUnbounded;
    if (DD > 0) {
      const TRange A = Along.Range(), B = Across.Range();
      Lo = std::max(A.First, B.First);
      Hi = std::min(A.Last, B.Last);
      if (Lo > Hi) Lo = kUnbounded, Hi = -kUnbounded;
    }
    const auto AddDisc = [&](int64_t Cx, int64_t Cy) {
      const int64_t Ey = std::abs(2 * Y + 1 - Cy);
      if (Ey >= W) return;
      const int64_t U = Reach[static_cast<size_t>(Ey)];
      if (U < 0) return;
      // Arithmetic shifts divide by two rounding down.
      Lo = std::min(Lo, -((U + 1 - Cx) >> 1));
      Hi = std::max(Hi, (Cx - 1 + U) >> 1);
    };
    AddDisc(Ax, Ay);
    AddDisc(Bx, By);
    if (Lo <= Hi) FillRowSpan(Target, Y, Lo, Hi, Pixel);
  }
}
