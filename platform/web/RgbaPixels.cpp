#include "platform/web/RgbaPixels.h"

#include <cstddef>
#include <cstring>

void TRgbaPixels::Convert(const TBitmap& Picture) {
  const size_t Count = Picture.Pixels.size();
  FWords.resize(Count);
  // WebAssembly is little-endian: a word 0xAABBGGRR lies in memory as the
  // bytes red, green, blue, alpha, and swapping red and blue is the same
  // exchange that turns a colour into a pixel. Four words at a time, built
  // with wasm SIMD: the swap is one byte shuffle, the alpha one or.
  using TBytes = uint8_t __attribute__((vector_size(16)));
  constexpr size_t kLanes = sizeof(TBytes) / sizeof(uint32_t);
  const TBytes Opaque = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
  const uint32_t* const From = Picture.Pixels.data();
  uint32_t* const To = FWords.data();
  size_t I = 0;
  for (; I + kLanes <= Count; I += kLanes) {
    TBytes Words;
    std::memcpy(&Words, From + I, sizeof Words);
    const TBytes Converted =
        __builtin_shufflevector(Words, Words, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15) | Opaque;
    std::memcpy(To + I, &Converted, sizeof Converted);
  }
  for (; I < Count; ++I) To[I] = 0xFF000000u | PixelOf(From[I]);
}
