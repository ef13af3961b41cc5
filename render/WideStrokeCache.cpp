/*
 * Keeps traced strokes in two parallel arrays, keys apart from rows; a miss hands the caller an
 * entry to trace and fill.
 */
#include "render/WideStrokeCache.h"

TWideStrokeCache::TWideStrokeCache() : FSlots(kEntries), FEntries(kEntries) {}

TWideStrokeCache::TEntry& TWideStrokeCache::Find(int Width, int Dx, int Dy) {
  // Bit 63 keeps a key from equalling an empty slot's 0; the casts stop a negative run spilling
  // into other fields.
  const uint64_t Key = uint64_t{1} << 63 | uint64_t{static_cast<uint8_t>(Width)} << 32 |
                       uint64_t{static_cast<uint16_t>(Dx)} << 16 | static_cast<uint16_t>(Dy);
  // Two slots a shape; a new one takes the one used longer ago.
  const size_t Slot = static_cast<size_t>((Key * 0x9E3779B97F4A7C15u) >> (64 - kIndexBits)) & ~size_t{1};
  ++FUses;
  for (size_t I = Slot; I < Slot + 2; ++I)
    if (FSlots[I].Key == Key) {
      FSlots[I].LastUse = FUses;
      return FEntries[I];
    }
  const size_t Taken = FSlots[Slot].LastUse <= FSlots[Slot + 1].LastUse ? Slot : Slot + 1;
  FSlots[Taken] = {Key, FUses};
  FEntries[Taken].Rows = -1;
  return FEntries[Taken];
}
