#include "render/PixelFill.h"

#include <cstring>

namespace {

// Four pixels in one register, so that each store writes sixteen bytes even
// where the compiler would write the loop one word at a time.
using TPixelQuad = uint32_t __attribute__((vector_size(16)));
constexpr size_t PixelsPerQuad = sizeof(TPixelQuad) / sizeof(uint32_t);

#if defined(__x86_64__) || defined(__i386__)
// From this many bytes on, the processor's own string store is the fastest
// fill, as it is for memset: it writes whole cache lines at a time, but takes
// a while to start.
constexpr size_t StringStoreBytes = 2048;
#endif

}  // namespace

void FillPixels(uint32_t* First, size_t Count, uint32_t Pixel) {
  const uint32_t LowByte = Pixel & 0xFFu;
  if (Pixel == LowByte * 0x01010101u) {
    std::memset(First, static_cast<int>(LowByte), Count * sizeof(uint32_t));
    return;
  }
#if defined(__x86_64__) || defined(__i386__)
  if (Count * sizeof(uint32_t) >= StringStoreBytes) {
    asm volatile("rep stosl" : "+D"(First), "+c"(Count) : "a"(Pixel) : "memory");
    return;
  }
#endif
  const TPixelQuad Quad = TPixelQuad{} + Pixel;
  size_t I = 0;
  for (; I + PixelsPerQuad <= Count; I += PixelsPerQuad) std::memcpy(First + I, &Quad, sizeof Quad);
  for (; I < Count; ++I) First[I] = Pixel;
}
