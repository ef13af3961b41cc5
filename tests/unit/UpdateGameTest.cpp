/*
 * Checks how a frame advances the game's objects, and above all the order of steps inside it: what
 * is counted, moved or hit before what. The tests arrange the world through the fixture, run the
 * Gravlith step alone or whole frames of a given length, and then read the world's fields. Several
 * results depend on a step using what an earlier step of the same frame left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/GameFixture.h"

namespace {

using UpdateGameTest = GameTest;

}  // namespace

TEST_F(UpdateGameTest, GravlithsMoveSpinAndWrapAndAreCounted) {
  EnterPlaying(1);
  TGravlith& Moving = AddGravlith({1020, 5}, 3, {100, -200});
  // Moving is finished before the next AddGravlith, because FGravliths is a vector and its growth
  // can leave the reference dangling.
  Moving.RotSpeed = 1.5;
  Moving.Angle = 10;
  AddGravlith({100, 100}, 2).Active = false;
  AddGravlith({200, 600}, 1, {-10, 0});
  // The inactive Gravlith is neither counted nor moved. The first one passes two edges at once: x
  // goes from 1025 to 1, y from -5 to 763.
  EXPECT_EQ(Game.UpdateGravliths(0.05), 2);
  EXPECT_DOUBLE_EQ(W.FGravliths[0].Pos.X, 1020 + 5 - 1024);
  EXPECT_DOUBLE_EQ(W.FGravliths[0].Pos.Y, 5 - 10 + 768);
  EXPECT_DOUBLE_EQ(W.FGravliths[0].Angle, 10.075);
  EXPECT_EQ(W.FGravliths[1].Pos.X, 100);
  EXPECT_DOUBLE_EQ(W.FGravliths[2].Pos.X, 199.5);
}

// Size 3 has a radius of 44, so the limit is 54 and a distance of exactly 54 misses. A protection
// of 0.01 still holds in a step of 0.02, so this step does not run the timer down before testing
// for a hit.
TEST_F(UpdateGameTest, GravlithHitsTheShipInsideItsRadiusPlusTen) {
  struct TCase {
    const char* Name;
    double Distance;
    double Invuln;
    bool Attract;
    bool Lost;
  };
  const TCase Cases[] = {
      {"just inside", 53.999, 0, false, true},
      {"exactly radius plus ten", 54, 0, false, false},
      {"protected", 20, 0.01, false, false},
      {"protection just ended", 20, 0, false, true},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FPlayer.InvulnTimer = Case.Invuln;
    F.AddGravlith({512 + Case.Distance, 384}, 3);
    F.Game.UpdateGravliths(0.02);
    EXPECT_EQ(!F.W.FPlayer.Alive, Case.Lost) << Case.Name;
    EXPECT_EQ(F.W.FLives, Case.Lost ? 2 : 3) << Case.Name;
    EXPECT_TRUE(F.W.FGravliths[0].Active) << Case.Name;
    EXPECT_EQ(F.W.FScore, 0) << Case.Name;
  }
}

// The first hit takes the ship away, so the second Gravlith finds nothing to hit: one life and one
// burst of 24 particles. Both Gravliths survive and are counted.
TEST_F(UpdateGameTest, TwoGravlithsOnTheShipCostOneLife) {
  EnterPlaying(1);
  AddGravlith(Centre, 3);
  AddGravlith(Centre, 1);
  EXPECT_EQ(Game.UpdateGravliths(0.02), 2);
  EXPECT_EQ(W.FLives, 2);
  EXPECT_EQ(CountParticles(), 24);
  EXPECT_EQ(CountActiveGravliths(), 2);
}

TEST_F(UpdateGameTest, CountIncludesTheGravlithsTheShotsDestroyLater) {
  EnterPlaying(1);
  W.FBeatTimer = 0.5;
  AddGravlith({300, 300}, 1);
  AddShot(0, {300, 300}, {0, 0}, false);
  Frames(1, 0.02);
  EXPECT_EQ(CountActiveGravliths(), 0);
  EXPECT_EQ(W.FScore, 100);
  // The frame still counted one: the beat ran and the pause did not.
  EXPECT_EQ(W.FBeatTimer, 0.5 - 0.02);
  EXPECT_EQ(W.FLevelClearTimer, 0);
  Frames(1, 0.02);
  EXPECT_EQ(W.FBeatTimer, 0.5 - 0.02);
  EXPECT_EQ(W.FLevelClearTimer, 0.02);
}

TEST_F(UpdateGameTest, LastGravlithShotWhileTheSaucerIsThereWaitsForTheSaucer) {
  EnterPlaying(1);
  AddGravlith({300, 300}, 1);
  AddShot(0, {300, 300}, {0, 0}, false);
  PlaceSaucer({1050, 400}, false, {100, 0});
  // A power of two, so the sums of frame times are exact. The saucer moves 6.25 a frame: 1056.25,
  // 1062.5, then 1068.75, which is past the edge.
  constexpr double Dt = 0.0625;
  Frames(1, Dt);
  ASSERT_EQ(CountActiveGravliths(), 0);
  Frames(1, Dt);
  ASSERT_TRUE(W.FUFO.Active);
  EXPECT_EQ(W.FLevelClearTimer, 0);
  Frames(1, Dt);  // the saucer leaves past x = 1064 before the pause counts
  ASSERT_FALSE(W.FUFO.Active);
  EXPECT_EQ(W.FLevelClearTimer, Dt);
  // With the frame before, this makes 28 frames or 1.75 s, which is not yet enough for the next
  // level.
  Frames(27, Dt);
  EXPECT_EQ(W.FLevel, 1);
  Frames(1, Dt);  // 29 frames without Gravliths or saucer: 1.8125 s
  EXPECT_EQ(W.FLevel, 2);
  EXPECT_EQ(W.FGravliths.size(), 6u);
}

TEST_F(UpdateGameTest, ObjectsBornInAFrameAreAdvancedByItsLaterSteps) {
  EnterPlaying(1);
  SetKeys(false, false, false, true, false);
  AddGravlith({100, 100}, 3, {10, 0});
  constexpr double Dt = 0.02;
  Frames(1, Dt);
  const TBullet& Shot = W.FBullets[0];
  ASSERT_TRUE(Shot.Active);
  // The shot starts 18 above the ship at y = 366 and moves 11.2 in the same frame, to 354.8, so
  // shots are advanced after the ship fires.
  EXPECT_DOUBLE_EQ(Shot.Pos.Y, 384 - 18 - 560 * Dt);
  EXPECT_DOUBLE_EQ(Shot.Life, 1.05 - Dt);

  // Particles of a collision in the Gravlith step move in the same frame.
  W.FGravliths[0].Pos = W.FPlayer.Pos;
  Frames(1, Dt);
  ASSERT_FALSE(W.FPlayer.Alive);
  for (const TParticle& Particle : W.FParticles)
    if (Particle.Active) {
      EXPECT_DOUBLE_EQ(Particle.Life, Particle.MaxLife - Dt);
    }
}

TEST_F(UpdateGameTest, TitleScreenOnlyDriftsTheGravliths) {
  EnterAttract();
  Game.StartLevel(1);
  // The saucer and beat timers are due at once, and keys are held as well, so anything the title
  // screen failed to hold back would show in the first frame.
  W.FUFOSpawnTimer = 0;
  W.FBeatTimer = 0.01;
  W.FHyperspaceCooldown = 0.33;
  SetKeys(true, false, true, true, true);
  const std::vector<TGravlith> Before = W.FGravliths;
  Frames(10, 0.05);
  EXPECT_EQ(W.Mode(), TMode::Attract);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_FALSE(W.FPlayer.Thrusting);
  EXPECT_FALSE(W.FUFO.Active);
  EXPECT_EQ(W.FUFOSpawnTimer, 0);
  EXPECT_EQ(W.FBeatTimer, 0.01);
  EXPECT_EQ(Synth.FBeatEnv, 0);
  EXPECT_EQ(CountShots(false), 0);
  EXPECT_EQ(W.FLevel, 0);
  // Six frames leave 0.03, the seventh takes it to -0.02, and the last three change nothing.
  EXPECT_NEAR(W.FHyperspaceCooldown, 0.33 - 7 * 0.05, 1e-12);  // stops once not positive
  ASSERT_EQ(W.FGravliths.size(), 4u);
  for (size_t I = 0; I < 4; ++I) {
    EXPECT_TRUE(W.FGravliths[I].Active);
    EXPECT_NE(W.FGravliths[I].Pos.X, Before[I].Pos.X);
    EXPECT_NE(W.FGravliths[I].Angle, Before[I].Angle);
  }
}

TEST_F(UpdateGameTest, AfterGameOverTheSaucerFreezesAndShotsStillScore) {
  EnterPlaying(1);
  W.FLives = 0;
  W.FPlayer.Alive = false;
  // Due within the first frame of 0.02, so a saucer that still acted would have fired.
  PlaceSaucer({500, 200}, false, {115, 95}).ShootTimer = 0.01;
  AddGravlith({800, 600}, 3);
  AddShot(0, {700, 600}, {1000, 0}, false);
  W.FBeatTimer = 0.01;
  Frames(1, 0.02);
  ASSERT_EQ(W.Mode(), TMode::GameOver);
  EXPECT_EQ(W.FUFO.Pos.X, 500);  // the frame that ended the game moved no saucer
  Frames(10, 0.02);
  EXPECT_TRUE(W.FUFO.Active);
  EXPECT_EQ(W.FUFO.Pos.X, 500);
  EXPECT_EQ(W.FUFO.Pos.Y, 200);
  EXPECT_EQ(CountShots(true), 0);
  EXPECT_EQ(Synth.FBeatEnv, 0);
  // The shot covers 20 a frame and reaches the large Gravlith within the eleven frames, which
  // scores 20 and splits it in two.
  EXPECT_EQ(W.FScore, 20);
  EXPECT_EQ(CountActiveGravliths(), 2);
  EXPECT_FALSE(W.FPlayer.Alive);
}

TEST_F(UpdateGameTest, TitleToGameToGameOverAndAgain) {
  EnterAttract();
  Game.StartLevel(1);
  W.FFireLock = true;
  Game.StartNewGame();
  SetKeys(false, false, false, true, false);
  Frames(1, 0.02);
  EXPECT_EQ(CountShots(false), 0) << "the start key also fired";
  EXPECT_EQ(W.FPlayer.InvulnTimer, 2.5 - 0.02);

  // Three losses, each after the respawn, then game over.
  for (int Loss = 0; Loss < 3; ++Loss) {
    // The frame limit turns a respawn that never comes into a failed check instead of an endless
    // loop. The first loss needs no wait, as the new game starts with a ship.
    for (int Frame = 0; Frame < 10000 && !W.FPlayer.Alive; ++Frame) Frames(1, 0.05);
    ASSERT_TRUE(W.FPlayer.Alive) << "no respawn before loss " << Loss;
    W.FPlayer.InvulnTimer = 0;
    Game.DestroyShip(24);
  }
  EXPECT_EQ(W.FLives, 0);
  // Losing the last life only sets the count to 0; the mode is checked after the next frame.
  Frames(1, 0.05);
  EXPECT_EQ(W.Mode(), TMode::GameOver);
  Frames(100, 0.05);
  EXPECT_EQ(W.Mode(), TMode::GameOver);

  W.FFireLock = true;
  Game.StartNewGame();
  EXPECT_EQ(W.Mode(), TMode::Playing);
  EXPECT_EQ(W.FLives, 3);
  // Four again, so the new game replaces the old field and does not add to it.
  EXPECT_EQ(W.FGravliths.size(), 4u);
}
