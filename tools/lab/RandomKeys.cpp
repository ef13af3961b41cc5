#include "tools/lab/RandomKeys.h"

#include <cstddef>

#include "platform/VirtualKeys.h"

namespace {

constexpr int Keys[] = {vkLeft, vkA, vkRight, vkD, vkUp, vkW, vkSpace, vkControl, vkShift, vkDown, vkH, vkReturn};

// Holds last from one frame to about a second; pauses between presses up to
// about two seconds, so that taps, long holds and chords all occur.
constexpr int LongestHold = 60;
constexpr int LongestPause = 120;

}  // namespace

TRandomKeys::TRandomKeys(unsigned long long Seed) {
  static_assert(sizeof Keys / sizeof Keys[0] == KeyCount);
  FRandom.Seed(Seed ^ 0x6B657973ull);  // a stream of its own, apart from the game's
  for (TKeyState& State : FStates) State.FramesLeft = 1 + FRandom.Random(LongestPause);
  FDown.reserve(KeyCount);
}

const std::vector<int>& TRandomKeys::KeysAt(long long) {
  FDown.clear();
  for (int I = 0; I < KeyCount; ++I) {
    TKeyState& State = FStates[static_cast<size_t>(I)];
    if (--State.FramesLeft <= 0) {
      State.Down = !State.Down;
      State.FramesLeft = 1 + FRandom.Random(State.Down ? LongestHold : LongestPause);
    }
    if (State.Down) FDown.push_back(Keys[I]);
  }
  return FDown;
}
