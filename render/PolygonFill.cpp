/*
 * Each row of the clipped bounding box is handled in two passes per chunk. The edges first mark
 * their crossing columns in Toggles and set the starting parity, then a scan from left to right
 * flips Inside at each mark and paints the runs between through FillRowSpan.
 */
#include "render/PolygonFill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/RasterMath.h"

void FillPolygonAlternate(TBitmap& Target, const TPoint* Points, int Count, uint32_t Pixel) {
  if (Count < 3) return;
  int64_t MinX = Points[0].X, MaxX = Points[0].X, MinY = Points[0].Y, MaxY = Points[0].Y;
  for (int I = 1; I < Count; ++I) {
    MinX = std::min<int64_t>(MinX, Points[I].X);
    MaxX = std::max<int64_t>(MaxX, Points[I].X);
    MinY = std::min<int64_t>(MinY, Points[I].Y);
    MaxY = std::max<int64_t>(MaxY, Points[I].Y);
  }
  // Rows and columns outside the bitmap never enter the loops; a polygon without height or width
  // leaves an empty range.
  const int64_t RowFirst = std::max<int64_t>(MinY, 0), RowLast = std::min<int64_t>(MaxY - 1, Target.Height - 1);
  const int64_t ColFirst = std::max<int64_t>(MinX, 0), ColLast = std::min<int64_t>(MaxX - 1, Target.Width - 1);

  constexpr int64_t kChunk = 1024;
  std::array<uint8_t, kChunk> Toggles;
  for (int64_t Y = RowFirst; Y <= RowLast; ++Y) {
    for (int64_t Chunk = ColFirst; Chunk <= ColLast; Chunk += kChunk) {
      const int64_t Length = std::min(kChunk, ColLast + 1 - Chunk);
      std::fill_n(Toggles.begin(), Length, uint8_t{0});
      uint8_t Inside = 0;  // parity of the crossings left of the chunk
      for (int I = 0; I < Count; ++I) {
        const TPoint& P = Points[I];
        const TPoint& Q = Points[I + 1 == Count ? 0 : I + 1];
        // An edge owns its upper end but not its lower, so a vertex passed on the way down counts
        // once. Level edges are skipped, which also keeps the divisor below from being zero.
        if (P.Y == Q.Y || Y < std::min(P.Y, Q.Y) || Y >= std::max(P.Y, Q.Y)) continue;
        // First pixel at or right of the crossing of this row.
        const double Crossing =
            P.X + static_cast<double>(Y - P.Y) * (static_cast<double>(Q.X) - P.X) / (static_cast<double>(Q.Y) - P.Y);
        // A crossing at 2.5 toggles column 3, one at exactly 2 toggles column 2.
        const double Column = std::ceil(Crossing);
        if (Column < static_cast<double>(Chunk))
          Inside ^= 1;
        else if (Column < static_cast<double>(Chunk + Length))
          Toggles[static_cast<size_t>(static_cast<int64_t>(Column) - Chunk)] ^= 1;
      }
      int64_t RunStart = 0;
      for (int64_t X = 0; X < Length; ++X) {
        if (!Toggles[static_cast<size_t>(X)]) continue;
        if (Inside) FillRowSpan(Target, Y, Chunk + RunStart, Chunk + X - 1, Pixel);
        Inside ^= 1;
        RunStart = X;
      }
      // A run still open is painted up to the chunk's end; the next chunk recounts its own parity.
      if (Inside) FillRowSpan(Target, Y, Chunk + RunStart, Chunk + Length - 1, Pixel);
    }
  }
}
