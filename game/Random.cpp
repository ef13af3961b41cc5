/*
 * Turns a 64-bit seed into a repeatable stream: seeding fills four state words, Next steps them,
 * and either form of Random takes one step per number, except that a non-positive N takes none.
 */
#include "game/Random.h"

#include <chrono>

namespace {

uint64_t SplitMix64(uint64_t& X) {
  uint64_t Z = (X += 0x9E3779B97F4A7C15ull);
  Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
  Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
  return Z ^ (Z >> 31);
}

uint64_t RotateLeft(uint64_t X, int K) { return (X << K) | (X >> (64 - K)); }

}  // namespace

void TRandom::Seed(uint64_t Value) {
  // Each call advances Value, so the words differ and even seed 0 avoids the all-zero state, which
  // the generator could never leave.
  for (uint64_t& Word : FState) Word = SplitMix64(Value);
}

void TRandom::Randomize() {
  const auto Now = std::chrono::system_clock::now().time_since_epoch();
  Seed(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count()));
}

uint64_t TRandom::Next() {
  const uint64_t Result = RotateLeft(FState[1] * 5, 7) * 9;
  const uint64_t T = FState[1] << 17;
  FState[2] ^= FState[0];
  FState[3] ^= FState[1];
  FState[1] ^= FState[2];
  FState[0] ^= FState[3];
  FState[2] ^= T;
  FState[3] = RotateLeft(FState[3], 45);
  return Result;
}

double TRandom::Random() {
  // The top 53 bits give every double k / 2^53 with k < 2^53: at most 1 - 2^-53.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

int32_t TRandom::Random(int32_t N) {
  if (N <= 0) return 0;
  return static_cast<int32_t>(Random() * N);
}
