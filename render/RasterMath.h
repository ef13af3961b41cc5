#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "render/Bitmap.h"

// Small exact integer helpers shared by the rasterisers.

// Floor and ceiling of A / B for B > 0.
constexpr int64_t FloorDiv(int64_t A, int64_t B) {
  const int64_t Q = A / B;
  return (A % B != 0 && A < 0) ? Q - 1 : Q;
}
constexpr int64_t CeilDiv(int64_t A, int64_t B) { return -FloorDiv(-A, B); }

// Paints Count > 0 pixels from First on. Runs are mostly short: two stores
// that overlap in the middle cover up to eight pixels, groups of four the
// rest.
inline void FillRun(uint32_t* First, int64_t Count, uint32_t Pixel) {
  const uint32_t Group[4] = {Pixel, Pixel, Pixel, Pixel};
  if (Count >= 4) {
    for (int64_t I = 0; I + 8 < Count; I += 4) std::memcpy(First + I, Group, sizeof Group);
    std::memcpy(First + (Count > 8 ? Count - 8 : 0), Group, sizeof Group);
    std::memcpy(First + Count - 4, Group, sizeof Group);
  } else if (Count >= 2) {
    std::memcpy(First, Group, 2 * sizeof(uint32_t));
    std::memcpy(First + Count - 2, Group, 2 * sizeof(uint32_t));
  } else {
    *First = Pixel;
  }
}

// Paints the pixels X0..X1 (inclusive) of row Y, cut to the bitmap; the row
// must already lie inside it.
inline void FillRowSpan(TBitmap& Target, int64_t Y, int64_t X0, int64_t X1, uint32_t Pixel) {
  X0 = std::max<int64_t>(X0, 0);
  X1 = std::min<int64_t>(X1, Target.Width - 1);
  if (X0 <= X1) FillRun(Target.Row(static_cast<int>(Y)) + X0, X1 - X0 + 1, Pixel);
}
