#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The rows of wide strokes drawn before, by pen width and the run of the
// segment from its upper end: a stroke of the same run elsewhere lights the
// same pixels moved by whole pixels, so drawing it again fills its rows and
// computes nothing. Holds kEntries strokes of up to kMaxRows rows each (two
// slots a shape, the one used longer ago giving way); its storage is
// allocated with it, once.
class TWideStrokeCache {
public:
  static constexpr int kMaxRows = 64;
  static constexpr int kMaxRun = 4096;  // columns a cached segment may run
  static constexpr int kIndexBits = 10;
  static constexpr size_t kEntries = size_t{1} << kIndexBits;

  struct TEntry {
    int32_t FirstRow = 0;         // from the upper end's row
    int32_t Rows = -1;            // -1 until traced
    int32_t Left = 0, Right = 0;  // the columns of all its pixels, from the upper end's
    // The first and last column of each row, from the upper end's column;
    // first > last for a row without pixels.
    std::array<int16_t, 2 * kMaxRows> Spans{};
  };

  TWideStrokeCache();
  // The entry of a stroke; Rows < 0 when it is still to be traced.
  TEntry& Find(int Width, int Dx, int Dy);

private:
  // The shapes apart from their rows, so that a look-up reads little.
  struct TSlot {
    uint64_t Key = 0;  // 0 for a slot never taken
    uint64_t LastUse = 0;
  };
  std::vector<TSlot> FSlots;
  std::vector<TEntry> FEntries;
  uint64_t FUses = 0;
};
