/*
 * Adds a glow to a picture in place, one 8-bit channel at a time. Each channel is copied to a
 * float plane, blurred there along rows and columns, then scaled and added to the untouched
 * original values. Bits 24 to 31 keep their value.
 */
#include "tools/artwork/Bloom.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using TPlane = std::vector<float>;

// One pass of a running-sum box blur along rows (Step 1) or columns (Step
// Width), edges held at black.
void BoxBlur(TPlane& Plane, int Width, int Height, int Radius, bool AlongRows) {
  const int Lines = AlongRows ? Height : Width, Length = AlongRows ? Width : Height;
  const size_t Step = AlongRows ? 1 : static_cast<size_t>(Width), LineStep = AlongRows ? Width : 1;
  // A copy is needed because the results overwrite the plane while the old values are still to be
  // subtracted.
  std::vector<float> Line(static_cast<size_t>(Length));
  const float Scale = 1.0f / static_cast<float>(2 * Radius + 1);
  for (int L = 0; L < Lines; ++L) {
    float* Start = Plane.data() + static_cast<size_t>(L) * LineStep;
    for (int I = 0; I < Length; ++I) Line[static_cast<size_t>(I)] = Start[static_cast<size_t>(I) * Step];
    float Sum = 0;
    for (int I = -Radius; I <= Radius; ++I)
      if (I >= 0 && I < Length) Sum += Line[static_cast<size_t>(I)];
    for (int I = 0; I < Length; ++I) {
      Start[static_cast<size_t>(I) * Step] = Sum * Scale;
      // With Radius 2 and I 3 the sum covers 1 to 5; adding 6 and dropping 1 moves it to 2 to 6.
      const int In = I + Radius + 1, Out = I - Radius;
      if (In < Length) Sum += Line[static_cast<size_t>(In)];
      if (Out >= 0) Sum -= Line[static_cast<size_t>(Out)];
    }
  }
}

}  // namespace

void AddBloom(TBitmap& Picture, int Radius, double Strength) {
  const size_t Count = Picture.Pixels.size();
  for (int Shift = 0; Shift <= 16; Shift += 8) {
    TPlane Plane(Count);
    for (size_t I = 0; I < Count; ++I) Plane[I] = static_cast<float>((Picture.Pixels[I] >> Shift) & 0xFF);
    // Three box passes each way come close to a Gaussian.
    for (int Pass = 0; Pass < 3; ++Pass) {
      // The halving drops fractions: a Radius of 1 gives a one-pixel box, which blurs nothing.
      BoxBlur(Plane, Picture.Width, Picture.Height, Radius / 2, true);
      BoxBlur(Plane, Picture.Width, Picture.Height, Radius / 2, false);
    }
    for (size_t I = 0; I < Count; ++I) {
      const double Lit = ((Picture.Pixels[I] >> Shift) & 0xFF) + Strength * Plane[I];
      // The cap keeps a bright sum such as 290 from spilling into the next channel.
      const uint32_t Value = static_cast<uint32_t>(std::min(255.0, std::nearbyint(Lit)));
      Picture.Pixels[I] = (Picture.Pixels[I] & ~(0xFFu << Shift)) | (Value << Shift);
    }
  }
}
