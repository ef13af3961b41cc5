#include "game/World.h"

namespace {

// One correction: a playfield size added below 0 or taken off from the size on.
// A value within a rounding error below 0 adds up to exactly the size, the
// far edge, which is the near edge again: 0.
void WrapAxis(double& V, double Size) {
  if (V < 0) {
    V += Size;
    if (V == Size) V = 0;
  } else if (V >= Size) {
    V -= Size;
  }
}

}  // namespace

void WrapPosition(TVec2& P) {
  WrapAxis(P.X, PlayfieldWidth);
  WrapAxis(P.Y, PlayfieldHeight);
}

double DistSq(const TVec2& A, const TVec2& B) {
  const double DX = A.X - B.X;
  const double DY = A.Y - B.Y;
  return DX * DX + DY * DY;
}
