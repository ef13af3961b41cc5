#pragma once
#include <cstdint>

// Heap allocations made by this process while counting is on. The test binary
// replaces the global operator new and the malloc family to count them.
struct TAllocationCounter {
  static void Start();
  static uint64_t Stop();  // allocations since Start
};
