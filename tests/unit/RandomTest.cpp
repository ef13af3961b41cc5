/*
 * Checks range, spread and repeatability of the random draws, with fixed seeds so that the
 * statistical bounds give the same verdict on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Random.h"

TEST(Random, StaysBelowOneAndCoversTheRange) {
  TRandom R;
  R.Seed(7);
  double Lo = 1, Hi = 0;
  for (int I = 0; I < 200000; ++I) {
    const double V = R.Random();
    ASSERT_GE(V, 0.0);
    ASSERT_LT(V, 1.0);
    Lo = std::min(Lo, V);
    Hi = std::max(Hi, V);
  }
  EXPECT_LT(Lo, 0.001);
  EXPECT_GT(Hi, 0.999);
}

TEST(Random, LargestDrawIsBelowOne) {
  // The top 53 bits of an all-ones word are the largest value the source makes.
  const double Largest = static_cast<double>(~0ull >> 11) * 0x1.0p-53;
  EXPECT_LT(Largest, 1.0);
  // The product is 2147483647 less about 2^-22, which a double can still hold, so it truncates to
  // 2147483646.
  EXPECT_LT(static_cast<int>(Largest * 2147483647), 2147483647);
}

TEST(Random, IntegerDrawsStayInRange) {
  TRandom R;
  R.Seed(11);
  int Seen[4] = {};
  for (int I = 0; I < 10000; ++I) {
    const int V = R.Random(4);
    ASSERT_GE(V, 0);
    ASSERT_LT(V, 4);
    ++Seen[V];
  }
  // An even spread gives about 2500 each.
  for (int Count : Seen) EXPECT_GT(Count, 2000);
  EXPECT_EQ(R.Random(0), 0);
}

TEST(Random, SameSeedSameSequence) {
  TRandom A, B;
  A.Seed(42);
  B.Seed(42);
  for (int I = 0; I < 100; ++I) ASSERT_EQ(A.Random(), B.Random());
}
