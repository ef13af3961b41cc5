#include "game/World.h"

void WrapPosition(TVec2& P) {
  if (P.X < 0)
    P.X += PlayfieldWidth;
  else if (P.X >= PlayfieldWidth)
    P.X -= PlayfieldWidth;
  if (P.Y < 0)
    P.Y += PlayfieldHeight;
  else if (P.Y >= PlayfieldHeight)
    P.Y -= PlayfieldHeight;
}

double DistSq(const TVec2& A, const TVec2& B) {
  const double DX = A.X - B.X;
  const double DY = A.Y - B.Y;
  return DX * DX + DY * DY;
}
