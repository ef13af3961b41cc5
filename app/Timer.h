#pragma once
#include <cstdint>
#include <functional>

class TPlatform;

// A timer read off the platform's performance counter, for a loop that waits
// for events: it tells how long the loop may wait, and calls OnTimer each
// time Interval milliseconds have passed since it was enabled or last fired.
class TTimer {
public:
  explicit TTimer(TPlatform& Platform) : FPlatform(Platform) {}

  uint32_t Interval = 1000;
  std::function<void()> OnTimer;

  // Enabling starts the interval afresh.
  void SetEnabled(bool Enabled);

  // Milliseconds until the timer is due, rounded up; 0 when it is due, and
  // UINT32_MAX when it is disabled.
  uint32_t MillisecondsLeft() const;
  // Fires the timer when it is due.
  void Check();

private:
  TPlatform& FPlatform;
  bool FEnabled = false;
  int64_t FStart = 0;
};
