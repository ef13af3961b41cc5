/*
 * Keeps only a start count and derives the time left from it on each query, so time passes without
 * any callback until Check is called.
 */
#include "app/Timer.h"

#include <limits>

#include "platform/Platform.h"

void TTimer::SetEnabled(bool Enabled) {
  FEnabled = Enabled;
  if (Enabled) FStart = FPlatform.PerformanceCounter();
}

uint32_t TTimer::MillisecondsLeft() const {
  if (!FEnabled) return std::numeric_limits<uint32_t>::max();
  const int64_t Frequency = FPlatform.PerformanceFrequency();
  const int64_t Due = FStart + static_cast<int64_t>(Interval) * Frequency / 1000;
  const int64_t Left = Due - FPlatform.PerformanceCounter();
  if (Left <= 0) return 0;
  // Adding Frequency - 1 rounds up: at 1000000 counts a second, 1500 counts left give 2 ms, not 1.
  return static_cast<uint32_t>((Left * 1000 + Frequency - 1) / Frequency);
}

void TTimer::Check() {
  if (!FEnabled || MillisecondsLeft() > 0) return;
  FStart = FPlatform.PerformanceCounter();
  if (OnTimer) OnTimer();
}
