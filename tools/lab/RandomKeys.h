#pragma once
#include <array>

#include "game/Random.h"
#include "tools/lab/KeySource.h"

// Random play: every key of the game's key table, Enter and Space included,
// is pressed and held for random stretches; Esc never. The same seed gives
// the same presses.
class TRandomKeys : public TKeySource {
public:
  explicit TRandomKeys(unsigned long long Seed);
  const std::vector<int>& KeysAt(long long Frame) override;

private:
  static constexpr int KeyCount = 12;
  struct TKeyState {
    bool Down = false;
    int FramesLeft = 0;  // until the key changes state
  };
  TRandom FRandom;
  std::array<TKeyState, KeyCount> FStates{};
  std::vector<int> FDown;
};
