/*
 * These tests pin down what one UpdateShots step does to shots, Gravliths, saucer and ship. A test
 * places its objects by hand, runs the step once, then reads the world's fields and the explosion
 * level back. Most shots stand still, so the distance set up is the distance tested. Tests that
 * loop over cases build a fresh TGameFixture inside the loop, because score, particles and split
 * Gravliths would otherwise carry over into the next case. The last test runs a whole UpdateGame
 * frame instead.
 */
#include <gtest/gtest.h>

#include "tests/unit/GameFixture.h"

namespace {

constexpr double Dt = 0.02;
constexpr TVec2 Still{0, 0};

class ShotsTest : public GameTest {
protected:
  // This prepares the test's own fixture only; a TGameFixture made inside a loop needs its own
  // EnterPlaying call.
  void SetUp() override { EnterPlaying(); }
};

TEST_F(ShotsTest, ShotMovesWrapsAndAges) {
  // In 0.05 the shot moves by 300 * 0.05 = 15 and -400 * 0.05 = -20, to (1035, -15). That is past
  // the right and the top edge, so both axes wrap in one step, to (11, 753).
  TBullet& Shot = AddShot(0, {1020, 5}, {300, -400}, false, 1.0);
  Game.UpdateShots(0.05);
  EXPECT_TRUE(Shot.Active);
  EXPECT_DOUBLE_EQ(Shot.Pos.X, 1020 + 15 - 1024);
  EXPECT_DOUBLE_EQ(Shot.Pos.Y, 5 - 20 + 768);
  EXPECT_EQ(Shot.Life, 1.0 - 0.05);
}

TEST_F(ShotsTest, ExpiringShotHitsNothing) {
  for (const bool FromUFO : {false, true}) {
    TGameFixture F;
    F.EnterPlaying();
    // Gravlith, saucer and ship share the shot's point, so a hit test made after the life ran out
    // would find a target for either owner of the shot.
    F.AddGravlith({300, 300}, 3);
    F.PlaceSaucer({300, 300}, false);
    F.W.FPlayer.Pos = {300, 300};
    // Life runs out exactly in this frame: no longer positive.
    TBullet& Shot = F.AddShot(0, {300, 300}, Still, FromUFO, Dt);
    F.Game.UpdateShots(Dt);
    EXPECT_FALSE(Shot.Active);
    EXPECT_EQ(F.CountActiveGravliths(), 1);
    // A split would have appended children, so the unchanged size shows more than the count of
    // active Gravliths does.
    EXPECT_EQ(F.W.FGravliths.size(), 1u);
    EXPECT_TRUE(F.W.FUFO.Active);
    EXPECT_TRUE(F.W.FPlayer.Alive);
    EXPECT_EQ(F.CountParticles(), 0);
    EXPECT_EQ(F.Synth.FExplosionEnv, 0);
  }
}

// Every hit distance at its boundary: exactly at the distance misses, just
// inside hits (squared values, strictly less-than).
TEST_F(ShotsTest, HitDistancesAreStrict) {
  enum class TTarget { Gravlith, Saucer, Ship };
  struct TCase {
    const char* Name;
    TTarget Target;
    int32_t Size;  // Gravlith SizeLevel, or 1 for the small saucer
    bool FromUFO;
    double Distance;
  };
  // clang-format off
  const TCase Cases[] = {
      {"large Gravlith", TTarget::Gravlith, 3, false, 47},
      {"medium Gravlith", TTarget::Gravlith, 2, true, 27},
      {"small Gravlith", TTarget::Gravlith, 1, false, 16},
      {"large saucer", TTarget::Saucer, 0, false, 28},
      {"small saucer", TTarget::Saucer, 1, false, 17},
      {"ship", TTarget::Ship, 0, true, 11},
  };
  // clang-format on
  const TVec2 Target{400, 500};
  for (const TCase& Case : Cases) {
    // At 0.0 the large Gravlith's shot is 47 away, and 2209 < 2209 is false: a miss. At 1e-6
    // closer the same test is true.
    for (const double Inside : {0.0, 1e-6}) {
      TGameFixture F;
      F.EnterPlaying();
      // The ship is parked far from the target, so a saucer shot in the Gravlith case has nothing
      // else within reach.
      F.W.FPlayer.Pos = {900, 100};
      if (Case.Target == TTarget::Gravlith) F.AddGravlith(Target, Case.Size);
      if (Case.Target == TTarget::Saucer) F.PlaceSaucer(Target, Case.Size == 1);
      if (Case.Target == TTarget::Ship) F.W.FPlayer.Pos = Target;
      // The small saucer's 17 is tested off both axes (8, 15, 17), so the
      // test is of the squared distance.
      const double Side = Case.Distance - Inside;
      const bool Diagonal = Case.Target == TTarget::Saucer && Case.Size == 1;
      // The diagonal offset is (-8, 15), and 64 + 225 = 289 = 17 * 17. Multiplying before dividing
      // keeps the boundary exact: 17 * 8 / 17 is 136 / 17 = 8 without rounding.
      const TVec2 ShotPos =
          Diagonal ? TVec2{Target.X - Side * 8 / 17, Target.Y + Side * 15 / 17} : TVec2{Target.X + Side, Target.Y};
      F.AddShot(5, ShotPos, Still, Case.FromUFO);
      F.Game.UpdateShots(Dt);
      const bool Hit = !F.W.FBullets[5].Active;
      EXPECT_EQ(Hit, Inside > 0) << Case.Name << " at " << Side;
    }
  }
}

TEST_F(ShotsTest, ShotGravlithByEachSizeClass) {
  struct TCase {
    int32_t SizeLevel;
    int32_t Points;
    int Particles;
    int Children;
    // The children's 24 and 13 are each 3 below the hit distances 27 and 16 tested above.
    double ChildRadius;
  };
  // Smaller Gravliths score more but burst into fewer particles. Size 1 leaves no children, so its
  // ChildRadius of 0 is never compared.
  const TCase Cases[] = {{3, 20, 22, 2, 24}, {2, 50, 18, 2, 13}, {1, 100, 14, 0, 0}};
  for (const TCase& Case : Cases) {
    for (const bool FromUFO : {false, true}) {
      TGameFixture F;
      F.EnterPlaying();
      F.AddGravlith({600, 200}, Case.SizeLevel);
      // The shot is off centre by (5, -2), close enough for the smallest size. The checks on 600
      // and 200 can thus tell the Gravlith's place from the shot's.
      F.AddShot(2, {605, 198}, Still, FromUFO);
      F.Game.UpdateShots(Dt);
      EXPECT_FALSE(F.W.FBullets[2].Active);
      EXPECT_FALSE(F.W.FGravliths[0].Active);
      EXPECT_EQ(F.CountParticles(), Case.Particles) << Case.SizeLevel;
      EXPECT_EQ(F.Synth.FExplosionEnv, 0.65);
      // A saucer shot destroys in the same way but scores nothing.
      EXPECT_EQ(F.W.FScore, FromUFO ? 0 : Case.Points) << Case.SizeLevel;
      // The hit Gravlith keeps slot 0, inactive, and its children are appended behind it. This
      // must be an ASSERT, since the loop below indexes up to Children.
      ASSERT_EQ(F.W.FGravliths.size(), 1u + Case.Children) << Case.SizeLevel;
      for (int I = 1; I <= Case.Children; ++I) {
        const TGravlith& Child = F.W.FGravliths[I];
        EXPECT_TRUE(Child.Active);
        EXPECT_EQ(Child.SizeLevel, Case.SizeLevel - 1);
        EXPECT_EQ(Child.Radius, Case.ChildRadius);
        EXPECT_EQ(Child.Pos.X, 600);
        EXPECT_EQ(Child.Pos.Y, 200);
      }
      EXPECT_EQ(F.W.FParticles[0].Pos.X, 600);  // the burst is at the Gravlith
    }
  }
}

TEST_F(ShotsTest, SecondShotHitsAChildOfTheFirstSplit) {
  AddGravlith({500, 300}, 3);
  AddShot(1, {500, 300}, Still, false);
  // This shot is 10 from the common centre, within a medium Gravlith's 27, so it can hit a child
  // that was only created during the same UpdateShots call.
  AddShot(6, {510, 300}, Still, false);
  Game.UpdateShots(Dt);
  EXPECT_FALSE(W.FBullets[1].Active);
  EXPECT_FALSE(W.FBullets[6].Active);
  // Large, its two medium children (the first shot down), two small ones.
  ASSERT_EQ(W.FGravliths.size(), 5u);
  EXPECT_FALSE(W.FGravliths[0].Active);
  EXPECT_FALSE(W.FGravliths[1].Active);
  EXPECT_TRUE(W.FGravliths[2].Active);
  EXPECT_EQ(W.FGravliths[3].SizeLevel, 1);
  EXPECT_EQ(W.FGravliths[4].SizeLevel, 1);
  EXPECT_EQ(W.FScore, 20 + 50);
  EXPECT_EQ(CountParticles(), 22 + 18);
  // Two Gravlith explosions of 0.65 would add up to 1.3; the level is held at 1.0.
  EXPECT_EQ(Synth.FExplosionEnv, 1.0);
}

TEST_F(ShotsTest, ShotHitsOnlyTheFirstTarget) {
  // Two Gravliths under the shot: only the lower index. A Gravlith and the
  // saucer under a ship shot: only the Gravlith.
  AddGravlith({200, 200}, 1);
  AddGravlith({202, 200}, 3);
  // The saucer is the nearest target, at distance 0, while both Gravliths are 1 away. The order of
  // the tests decides who is hit, not nearness.
  PlaceSaucer({201, 200}, true);
  AddShot(0, {201, 200}, Still, false);
  Game.UpdateShots(Dt);
  EXPECT_FALSE(W.FGravliths[0].Active);
  EXPECT_TRUE(W.FGravliths[1].Active);
  EXPECT_TRUE(W.FUFO.Active);
  EXPECT_EQ(W.FScore, 100);
  EXPECT_EQ(CountParticles(), 14);
}

TEST_F(ShotsTest, NothingHitsAcrossTheWrapSeam) {
  AddGravlith({2, 300}, 1);
  PlaceSaucer({4, 600}, false);
  W.FPlayer.Pos = {1, 100};
  // Across the seam of the 1024 wide field these three shots would be 4, 6 and 2 from their
  // targets, all within hitting distance. Measured plainly they are more than 1000 away, and that
  // is the distance that counts.
  AddShot(0, {1022, 300}, Still, false);
  AddShot(1, {1022, 600}, Still, false);
  AddShot(2, {1023, 100}, Still, true);
  Game.UpdateShots(Dt);
  EXPECT_EQ(CountShots(false) + CountShots(true), 3);
  EXPECT_EQ(CountActiveGravliths(), 1);
  EXPECT_TRUE(W.FUFO.Active);
  EXPECT_TRUE(W.FPlayer.Alive);
}

TEST_F(ShotsTest, SplittingTheLastEntryWhileStorageMoves) {
  // Fill the array to its capacity, the target last: both appends must move it.
  while (W.FGravliths.size() + 1 < W.FGravliths.capacity()) AddGravlith({0, 0}, 1).Active = false;
  AddGravlith({700.25, 111.5}, 3);
  // Only a full array reallocates on the next append, which leaves references to the hit entry
  // dangling. The children still need its position and size level after that, so this condition is
  // what gives the test its point.
  ASSERT_EQ(W.FGravliths.size(), W.FGravliths.capacity());
  const size_t Last = W.FGravliths.size() - 1;
  AddShot(0, {700, 111}, Still, false);
  Game.UpdateShots(Dt);
  ASSERT_EQ(W.FGravliths.size(), Last + 3);
  for (const size_t I : {Last + 1, Last + 2}) {
    // 700.25 and 111.5 are exact in binary, so a child that copied the position faithfully
    // compares equal without a tolerance.
    EXPECT_EQ(W.FGravliths[I].Pos.X, 700.25);
    EXPECT_EQ(W.FGravliths[I].Pos.Y, 111.5);
    EXPECT_EQ(W.FGravliths[I].SizeLevel, 2);
  }
}

TEST_F(ShotsTest, ShipShotDownsTheSaucer) {
  struct TCase {
    bool IsSmall;
    int32_t Level;
    int32_t Points;
    double NextDelay;
  };
  // The delay falls by one for each level and stops at 6: 13 - 1 = 12, 13 - 4 = 9, 13 - 7 = 6,
  // while level 10 would give 3 and stays at 6.
  const TCase Cases[] = {
      {false, 1, 200, 12}, {true, 1, 1000, 12}, {true, 4, 1000, 9}, {false, 7, 200, 6}, {false, 10, 200, 6}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(Case.Level);
    F.PlaceSaucer({800, 400}, Case.IsSmall);
    F.AddShot(3, {805, 401}, Still, false);
    F.AddShot(4, {805, 401}, Still, true);  // the saucer's own shots pass it
    F.Game.UpdateShots(Dt);
    EXPECT_FALSE(F.W.FBullets[3].Active);
    EXPECT_TRUE(F.W.FBullets[4].Active);
    EXPECT_FALSE(F.W.FUFO.Active);
    EXPECT_EQ(F.W.FUFOSpawnTimer, Case.NextDelay) << Case.Level;
    EXPECT_EQ(F.W.FScore, Case.Points);
    EXPECT_EQ(F.CountParticles(), 20);
    EXPECT_EQ(F.W.FParticles[0].Pos.X, 800);
    EXPECT_FALSE(F.W.FParticles[0].IsDebris);
  }
}

TEST_F(ShotsTest, SaucerShotDestroysAnUnprotectedShip) {
  // The ship stays where EnterPlaying put it, which is within its hit distance of 11 from this
  // point.
  AddShot(0, {510, 380}, Still, true);
  AddShot(1, {510, 380}, Still, false);  // a ship shot never hits the ship
  Game.UpdateShots(Dt);
  EXPECT_FALSE(W.FBullets[0].Active);
  EXPECT_TRUE(W.FBullets[1].Active);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_EQ(W.FLives, 2);
  // The timer still holds its full 2.0 because UpdateShots starts it without running it down.
  EXPECT_EQ(W.FPlayer.RespawnTimer, 2.0);
  EXPECT_EQ(CountParticles(), 24);
  EXPECT_TRUE(W.FParticles[4].IsDebris);
  EXPECT_EQ(Synth.FExplosionEnv, 1.0);
  EXPECT_EQ(W.FScore, 0);
}

TEST_F(ShotsTest, SaucerShotsPassAProtectedOrLostShip) {
  for (const bool Alive : {true, false}) {
    TGameFixture F;
    F.EnterPlaying();
    F.W.FPlayer.Alive = Alive;
    // 0.01 is shorter than the step of 0.02 and still protects, as the shots are tested against
    // the timer as it stands at the call. The lost ship gets 0, so that only its Alive flag lets
    // the shot pass.
    F.W.FPlayer.InvulnTimer = Alive ? 0.01 : 0;
    F.AddShot(0, {512, 384}, Still, true);
    F.Game.UpdateShots(Dt);
    EXPECT_TRUE(F.W.FBullets[0].Active);
    EXPECT_EQ(F.W.FLives, 3);
    EXPECT_EQ(F.CountParticles(), 0);
  }
}

TEST_F(ShotsTest, ShotsStillScoreAfterTheGameHasEnded) {
  W.FGameOver = true;
  W.FPlayer.Alive = false;
  W.FScore = 9990;
  W.FHighScore = 10000;
  W.FLives = 0;
  // The explicit zero velocity matters here, because UpdateGame moves more than the shots.
  AddGravlith({100, 700}, 1, {0, 0});
  PlaceSaucer({900, 100}, false);
  // Each shot covers 500 * 0.02 = 10 in the frame: this one ends on the Gravlith's centre, the
  // next one at 890, well within the large saucer's 28.
  AddShot(0, {100, 690}, {0, 500}, false);
  AddShot(1, {880, 100}, {500, 0}, false);
  Game.UpdateGame(Dt);
  EXPECT_FALSE(W.FGravliths[0].Active);
  EXPECT_FALSE(W.FUFO.Active);
  // The total is 10290, so the score passes both the old high score and the 10000 mark within this
  // one frame.
  EXPECT_EQ(W.FScore, 9990 + 100 + 200);
  EXPECT_EQ(W.FHighScore, W.FScore);
  EXPECT_EQ(W.FLives, 1);  // the extra ship at 10000 still counts
  // The bursts of this frame have already moved and aged once.
  EXPECT_LT(W.FParticles[0].Life, W.FParticles[0].MaxLife);
}

}  // namespace
