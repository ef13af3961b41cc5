#include <gtest/gtest.h>

#include <vector>

#include "render/PixelFill.h"

// Every count around the width of one store and counts around the length
// from which a long run is stored differently, with pixels whose bytes are
// alike (the memset path) and unlike: exactly the asked pixels change, to
// exactly the asked value, and the guard words on either side stay.
TEST(FillPixels, WritesExactlyTheRunForEveryCountAndPixel) {
  constexpr uint32_t Guard = 0xA5A5A5A5u;
  const uint32_t Pixels[] = {0x00000000u, 0xFFFFFFFFu, 0x00FFFFFFu, 0x003C82B4u, 0x01010100u};
  for (const uint32_t Pixel : Pixels) {
    std::vector<size_t> Counts = {511, 512, 513, 1029};
    for (size_t Count = 0; Count <= 19; ++Count) Counts.push_back(Count);
    for (const size_t Count : Counts) {
      for (size_t Offset = 0; Offset < 4; ++Offset) {  // runs starting off a sixteen-byte boundary
        std::vector<uint32_t> Words(Count + 8, Guard);
        FillPixels(Words.data() + 1 + Offset, Count, Pixel);
        for (size_t I = 0; I < Words.size(); ++I) {
          const bool Inside = I >= 1 + Offset && I < 1 + Offset + Count;
          ASSERT_EQ(Words[I], Inside ? Pixel : Guard)
              << std::hex << Pixel << std::dec << " count " << Count << " offset " << Offset << " word " << I;
        }
      }
    }
  }
}
