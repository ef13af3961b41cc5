/*
 * Checks the world's basic rules on plain values: wrapping a position at the 1024 by 768 edges,
 * squared distance, the empty starting state, the mode derived from two flags, and copying a
 * record.
 */
#include <gtest/gtest.h>

#include "game/World.h"

TEST(WrapPosition, OneCorrectionPerAxis) {
  struct TCase {
    TVec2 In;
    TVec2 Out;
  };
  // A single step of one size is made: -800 + 768 gives -32, still outside. Doubles just below
  // 1024 and 768 lie 2^-43 apart, about 1.1e-13, so -1e-14 plus the size rounds to the size itself
  // and must become 0, while -1e-13 lands one step below it.
  const TCase Cases[] = {
      {{-24, 10}, {1000, 10}},
      {{1024, 10}, {0, 10}},
      {{1023.9999999, 10}, {1023.9999999, 10}},
      {{10, 768}, {10, 0}},
      {{10, -8}, {10, 760}},
      {{10, -800}, {10, -32}},
      {{-1, -1}, {1023, 767}},
      // Within a rounding error below 0 the sum would be the size itself.
      {{-1e-14, -1e-14}, {0, 0}},
      {{-4.9e-324, -4.9e-324}, {0, 0}},
      {{-1e-13, -1e-13}, {1024 - 0x1p-43, 768 - 0x1p-43}},
  };
  for (const TCase& Case : Cases) {
    TVec2 P = Case.In;
    WrapPosition(P);
    EXPECT_EQ(P.X, Case.Out.X) << Case.In.X << "," << Case.In.Y;
    EXPECT_EQ(P.Y, Case.Out.Y) << Case.In.X << "," << Case.In.Y;
  }
}

TEST(DistSq, IgnoresTheWrapSeam) {
  EXPECT_EQ(DistSq({0, 0}, {3, 4}), 25);
  // The straight gap is 1022, squared 1044484; across the seam it would be 2, squared 4.
  EXPECT_EQ(DistSq({1, 384}, {1023, 384}), 1044484);
}

TEST(World, StartsEmpty) {
  const TWorld World;
  EXPECT_EQ(World.FPlayer.Pos.X, 0);
  EXPECT_EQ(World.FPlayer.Pos.Y, 0);
  EXPECT_FALSE(World.FPlayer.Alive);
  EXPECT_FALSE(World.FBeatToggle);
  EXPECT_EQ(World.FGameTime, 0);
  EXPECT_FALSE(World.FUFO.Active);
  EXPECT_TRUE(World.FGravliths.empty());
  for (const TBullet& B : World.FBullets) EXPECT_FALSE(B.Active);
  for (const TParticle& P : World.FParticles) EXPECT_FALSE(P.Active);
}

TEST(World, ModesFromTheTwoFlags) {
  TWorld World;
  World.FAttractMode = true;
  // With both flags set, attract mode wins; playing needs both clear.
  World.FGameOver = true;
  EXPECT_EQ(World.Mode(), TMode::Attract);
  World.FAttractMode = false;
  EXPECT_EQ(World.Mode(), TMode::GameOver);
  World.FGameOver = false;
  EXPECT_EQ(World.Mode(), TMode::Playing);
  EXPECT_TRUE(World.IsPlaying());
}

TEST(World, RecordsCopyWithTheirFlags) {
  TPlayer Ship;
  Ship.Alive = true;
  Ship.Pos = {5, 6};
  const TPlayer Copy = Ship;
  EXPECT_TRUE(Copy.Alive);
  EXPECT_EQ(Copy.Pos.Y, 6);
}
