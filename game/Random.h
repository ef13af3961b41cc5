#pragma once
#include <cstdint>

// The game's one random source: a xoshiro256** generator. Seeded from the clock
// for play, from a number for tests and the lab, so a run can be replayed.
class TRandom {
public:
  TRandom() { Seed(0); }

  void Seed(uint64_t Value);
  void Randomize();  // seed from the clock

  // Uniform in [0, 1); never 1.0.
  double Random();
  // Uniform integer in 0 .. N - 1; 0 when N is not positive.
  int32_t Random(int32_t N);

private:
  uint64_t Next();
  uint64_t FState[4] = {};
};
