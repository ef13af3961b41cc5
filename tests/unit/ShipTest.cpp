/*
 * Exercises the player's ship: turning, thrust, drag, wrapping, firing, the hyperspace jump,
 * destruction and the key latches. Some tests call one game method directly to check its
 * arithmetic, while others run whole frames, because latches, cooldowns and shot lifetimes show
 * only over time. Table tests build a new fixture for each case so that no state carries over.
 * Random results are checked by copying the generator before the action and replaying its draws in
 * the same order, or by choosing a seed with a known outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/unit/GameFixture.h"

namespace {

using ShipTest = GameTest;

// The first seed from which a jump succeeds (Succeed) or fails: the third
// draw decides.
uint64_t JumpSeed(bool Succeed) {
  // The first two draws are the arrival's X and Y, and the third fails the jump when below 0.15.
  // The tests seed before EnterPlaying, so a seed fits only as long as nothing draws between
  // seeding and the jump.
  for (uint64_t Seed = 1;; ++Seed) {
    TRandom R;
    R.Seed(Seed);
    R.Random();
    R.Random();
    if ((R.Random() >= 0.15) == Succeed) return Seed;
  }
}

// The flags stand for left, right, thrust, fire and hyperspace, in that order.
void HoldFire(TGameFixture& F) { F.SetKeys(false, false, false, true, false); }

// Releases the fire key for one frame, then holds it again for one.
void PressFireAgain(TGameFixture& F, double Dt) {
  // The frame with the key up is needed: the latch opens only when an update sees the key
  // released, so changing the keys twice without a frame between would still count as one hold.
  F.ReleaseKeys();
  F.Frames(1, Dt);
  HoldFire(F);
  F.Frames(1, Dt);
}

}  // namespace

TEST_F(ShipTest, TurningLeftRightAndBoth) {
  struct TCase {
    const char* Name;
    bool Left, Right;
    double Turn;
  };
  // The rate is 4.6 radians per second: 0.02 s turns the ship by 0.092, from 0.5 to 0.408 or
  // 0.592. Both keys together cancel out.
  const TCase Cases[] = {{"left", true, false, -4.6}, {"right", false, true, 4.6}, {"both", true, true, 0}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FPlayer.Angle = 0.5;
    F.SetKeys(Case.Left, Case.Right, false, false, false);
    F.Game.UpdateShip(0.02);
    EXPECT_NEAR(F.W.FPlayer.Angle, 0.5 + Case.Turn * 0.02, 1e-15) << Case.Name;
  }
}

TEST_F(ShipTest, ThrustThenDragThenMotion) {
  EnterPlaying(1);
  W.FPlayer.Vel = {10, 0};
  SetKeys(false, false, true, false, false);
  constexpr double Dt = 0.02;
  Game.UpdateShip(Dt);
  EXPECT_TRUE(W.FPlayer.Thrusting);
  const double Drag = std::pow(0.65, Dt);
  // The cosine of -Pi / 2 is not exactly zero in floating point, so the term stays in to match the
  // game's result closely.
  const double VelX = (10 + std::cos(-Pi / 2) * 340 * Dt) * Drag;
  // Thrust adds 340 * 0.02 = 6.8 upward, towards smaller Y, and drag then shrinks the sum to about
  // 6.74. Applying drag before thrust would leave the full 6.8.
  const double VelY = (std::sin(-Pi / 2) * 340 * Dt) * Drag;
  EXPECT_DOUBLE_EQ(W.FPlayer.Vel.X, VelX);
  EXPECT_DOUBLE_EQ(W.FPlayer.Vel.Y, VelY);
  // The ship moves by the velocity just computed, not by the one it had at the start of the
  // update.
  EXPECT_DOUBLE_EQ(W.FPlayer.Pos.X, 512 + VelX * Dt);
  EXPECT_DOUBLE_EQ(W.FPlayer.Pos.Y, 384 + VelY * Dt);
  ReleaseKeys();
  Game.UpdateShip(Dt);
  EXPECT_FALSE(W.FPlayer.Thrusting);
}

// Each frame multiplies the velocity by 0.65 to the power Dt. Over one second the exponents add up
// to 1, so 100 becomes 65 and then 42.25, whatever the number of frames.
TEST_F(ShipTest, DragLeaves65PercentPerSecondAtAnyFrameRate) {
  const double FrameTimes[] = {1.0 / 144, 1.0 / 60, 1.0 / 30, 0.05};
  for (double Dt : FrameTimes) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FPlayer.Vel = {100, -50};
    // Rounded rather than cut off, as a quotient just below a whole number would lose a frame.
    const int PerSecond = static_cast<int>(std::lround(1 / Dt));
    F.Frames(PerSecond, Dt);
    EXPECT_NEAR(F.W.FPlayer.Vel.X, 65, 1e-9) << Dt;
    EXPECT_NEAR(F.W.FPlayer.Vel.Y, -32.5, 1e-9) << Dt;
    F.Frames(PerSecond, Dt);
    EXPECT_NEAR(F.W.FPlayer.Vel.X, 42.25, 1e-9) << Dt;
  }
}

TEST_F(ShipTest, MotionWrapsAtTheEdges) {
  EnterPlaying(1);
  W.FPlayer.Pos = {1023, 1};
  W.FPlayer.Vel = {100, -100};
  // With drag the ship moves about 4.9 each way, past the right edge and past the top, so it must
  // reappear close to the left edge and the bottom.
  Game.UpdateShip(0.05);
  EXPECT_LT(W.FPlayer.Pos.X, 10);
  EXPECT_GT(W.FPlayer.Pos.Y, 758);
}

TEST_F(ShipTest, ShipShotLeavesAheadWithAShareOfTheShipsVelocity) {
  EnterPlaying(1);
  W.FPlayer.Pos = {1020, 300};
  W.FPlayer.Angle = 0.3;
  W.FPlayer.Vel = {40, -20};
  // Fills slot 0, so the new shot must land in slot 1.
  AddShot(0, {1, 1}, {}, true);
  Game.FireBullet(false);
  const TBullet& Shot = W.FBullets[1];
  ASSERT_TRUE(Shot.Active);
  EXPECT_FALSE(Shot.FromUFO);
  EXPECT_EQ(Shot.Life, 1.05);
  // Not wrapped yet, although past the right edge.
  EXPECT_DOUBLE_EQ(Shot.Pos.X, 1020 + 18 * std::cos(0.3));
  EXPECT_DOUBLE_EQ(Shot.Pos.Y, 300 + 18 * std::sin(0.3));
  // The shot flies at 560 along the ship's heading plus 0.35 of the ship's velocity, which adds 14
  // to X and -7 to Y here.
  EXPECT_DOUBLE_EQ(Shot.Vel.X, 560 * std::cos(0.3) + 0.35 * 40);
  EXPECT_DOUBLE_EQ(Shot.Vel.Y, 560 * std::sin(0.3) - 0.35 * 20);
  EXPECT_EQ(Synth.FLaserEnv, 1);
  EXPECT_EQ(Synth.FUFOLaserEnv, 0);
}

// The ship may have four shots of its own in flight, and saucer shots do not count towards that.
// Both sides share 16 slots, though, so either can be refused for lack of a free one.
TEST_F(ShipTest, ShotLimitsOfShipAndSaucer) {
  struct TCase {
    const char* Name;
    int ShipShots, SaucerShots;
    bool FromUFO;
    int WantSlot;  // -1: refused
  };
  // clang-format off
  const TCase Cases[] = {
      {"ship, three in flight", 3, 0, false, 3},
      {"ship, four in flight", 4, 0, false, -1},
      {"ship, four with saucer shots", 4, 5, false, -1},
      {"ship, slots full of saucer shots", 0, 16, false, -1},
      {"saucer beside four ship shots", 4, 0, true, 4},
      {"saucer, all slots full", 4, 12, true, -1},
  };
  // clang-format on
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    // A saucer's shot starts from the saucer's position, so one has to be in place before
    // FireBullet(true).
    F.PlaceSaucer({100, 100}, false);
    int Slot = 0;
    for (int I = 0; I < Case.ShipShots; ++I) F.AddShot(Slot++, {1, 1}, {}, false);
    for (int I = 0; I < Case.SaucerShots; ++I) F.AddShot(Slot++, {1, 1}, {}, true);
    F.Game.FireBullet(Case.FromUFO);
    const double Env = Case.FromUFO ? F.Synth.FUFOLaserEnv : F.Synth.FLaserEnv;
    if (Case.WantSlot < 0) {
      // A refused shot must leave no trace: no laser sound and no change in the number of shots.
      EXPECT_EQ(Env, 0) << Case.Name;
      EXPECT_EQ(F.CountShots(false) + F.CountShots(true), Case.ShipShots + Case.SaucerShots) << Case.Name;
    } else {
      EXPECT_EQ(Env, 1) << Case.Name;
      EXPECT_TRUE(F.W.FBullets[Case.WantSlot].Active) << Case.Name;
      EXPECT_EQ(F.W.FBullets[Case.WantSlot].FromUFO, Case.FromUFO) << Case.Name;
    }
  }
}

TEST_F(ShipTest, ShotTakesTheLowestFreeSlot) {
  EnterPlaying(1);
  AddShot(0, {1, 1}, {}, true);
  AddShot(2, {1, 1}, {}, false);
  Game.FireBullet(false);
  EXPECT_TRUE(W.FBullets[1].Active);
  EXPECT_FALSE(W.FBullets[1].FromUFO);
  EXPECT_FALSE(W.FBullets[3].Active);
}

// A small saucer aims at a living ship with an error that narrows with the level; otherwise one
// draw picks a direction from the full circle.
TEST_F(ShipTest, SaucerAimsAtALivingShipOnlyWhenSmall) {
  struct TCase {
    const char* Name;
    bool IsSmall, ShipAlive;
    int32_t Level;
    double Spread;  // 0: a random direction
  };
  // The listed spreads fit 0.32 at level 1 less 0.03 for each further level, with a floor of 0.08
  // reached at level 9.
  const TCase Cases[] = {
      {"small, level 1", true, true, 1, 0.32}, {"small, level 5", true, true, 5, 0.2},
      {"small, level 9", true, true, 9, 0.08}, {"small, level 20", true, true, 20, 0.08},
      {"small, ship lost", true, false, 3, 0}, {"large", false, true, 3, 0},
  };
  for (const TCase& Case : Cases) {
    for (uint64_t Seed = 1; Seed <= 20; ++Seed) {
      TGameFixture F(Seed);
      F.EnterPlaying(Case.Level);
      F.W.FPlayer.Alive = Case.ShipAlive;
      F.W.FPlayer.Pos = {700, 500};
      F.PlaceSaucer({100, 200}, Case.IsSmall, {115, 95});
      // Copied before the shot, so its next number is the one FireBullet is about to use.
      TRandom Replay = F.W.FRandom;
      F.Game.FireBullet(true);
      const TBullet& Shot = F.W.FBullets[0];
      ASSERT_TRUE(Shot.Active) << Case.Name;
      EXPECT_TRUE(Shot.FromUFO);
      EXPECT_EQ(Shot.Life, 1.05);
      EXPECT_EQ(Shot.Pos.X, 100);
      EXPECT_EQ(Shot.Pos.Y, 200);
      // The saucer moves at {115, 95}, yet the shot's speed is 380 exactly: unlike the ship's
      // shots, it takes no share of the shooter's velocity.
      EXPECT_NEAR(std::hypot(Shot.Vel.X, Shot.Vel.Y), 380, 1e-9) << Case.Name;
      const double Direction = std::atan2(Shot.Vel.Y, Shot.Vel.X);
      const double R = Replay.Random();
      // The ship is 600 to the right of the saucer and 300 below it. A draw of 0.5 aims straight
      // at it, and the error stays within half the spread, 0.16 at level 1.
      const double Want = Case.Spread > 0 ? std::atan2(300, 600) + (R - 0.5) * Case.Spread : 2 * Pi * R;
      // Angles are compared modulo a full turn, as atan2 gives -Pi to Pi while Want can reach 2 *
      // Pi: a draw of 0.75 wants 4.71 where atan2 reports -1.57.
      EXPECT_NEAR(std::remainder(Direction - Want, 2 * Pi), 0, 1e-9) << Case.Name << " seed " << Seed;
      EXPECT_EQ(F.Synth.FUFOLaserEnv, 1);
      EXPECT_EQ(F.Synth.FLaserEnv, 0);
    }
  }
}

TEST_F(ShipTest, HyperspaceJumpsIntoTheInnerFieldAndStopsTheShip) {
  W.FRandom.Seed(JumpSeed(true));
  EnterPlaying(1);
  W.FPlayer.Vel = {50, 60};
  W.FPlayer.Angle = 2.0;
  W.FPlayer.InvulnTimer = 0.7;
  TRandom Replay = W.FRandom;
  Game.Hyperspace();
  EXPECT_EQ(W.FHyperspaceCooldown, 0.8);
  // X has to be replayed before Y, in the order the jump draws them. The arrival lies at least 60
  // from each edge: X from 60 to 964, Y from 60 to 708.
  EXPECT_EQ(W.FPlayer.Pos.X, 60 + 904 * Replay.Random());
  EXPECT_EQ(W.FPlayer.Pos.Y, 60 + 648 * Replay.Random());
  EXPECT_EQ(W.FPlayer.Vel.X, 0);
  EXPECT_EQ(W.FPlayer.Vel.Y, 0);
  EXPECT_EQ(W.FPlayer.Angle, 2.0);
  EXPECT_EQ(W.FPlayer.InvulnTimer, 0.7);
  EXPECT_TRUE(W.FPlayer.Alive);
  EXPECT_EQ(CountParticles(), 0);
  EXPECT_EQ(W.FLives, 3);
}

TEST_F(ShipTest, FailedJumpDestroysTheShipAtItsArrival) {
  W.FRandom.Seed(JumpSeed(false));
  EnterPlaying(1);
  W.FPlayer.InvulnTimer = 1.0;  // protection does not save it
  Game.Hyperspace();
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_EQ(W.FLives, 2);
  EXPECT_EQ(W.FPlayer.RespawnTimer, 2.0);
  EXPECT_EQ(W.FHyperspaceCooldown, 0.8);
  EXPECT_EQ(CountParticles(), 22);
  // The ship has already moved when it is destroyed, so the debris checked below starts at the
  // arrival point and not at the centre.
  EXPECT_NE(W.FPlayer.Pos.X, 512);
  for (const TParticle& Particle : W.FParticles)
    if (Particle.Active) {
      EXPECT_EQ(Particle.Pos.X, W.FPlayer.Pos.X);
      EXPECT_EQ(Particle.Pos.Y, W.FPlayer.Pos.Y);
    }
}

TEST_F(ShipTest, HyperspaceIsRefusedDuringTheCooldownOrWhenTheShipIsLost) {
  struct TCase {
    const char* Name;
    bool Alive;
    double Cooldown;
  };
  // Each case leaves one reason to refuse: a living ship with 0.01 s still to wait, or a lost ship
  // with no cooldown at all.
  const TCase Cases[] = {{"cooldown running", true, 0.01}, {"ship lost", false, 0}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FPlayer.Alive = Case.Alive;
    F.W.FHyperspaceCooldown = Case.Cooldown;
    const TRandom Before = F.W.FRandom;
    F.Game.Hyperspace();
    EXPECT_EQ(F.W.FPlayer.Pos.X, 512) << Case.Name;
    EXPECT_EQ(F.W.FHyperspaceCooldown, Case.Cooldown) << Case.Name;
    // Drawing advances a generator, so copies are compared. Equal next numbers show that the
    // refused jump returned before using any.
    TRandom After = F.W.FRandom;
    TRandom Untouched = Before;
    EXPECT_EQ(After.Random(), Untouched.Random()) << Case.Name << ": drew a number";
  }
}

TEST_F(ShipTest, DestructionCostsALifeAndLeavesTheCourse) {
  EnterPlaying(1);
  W.FPlayer.Pos = {300, 200};
  W.FPlayer.Vel = {12, -7};
  W.FPlayer.Angle = 4.0;
  W.FPlayer.Thrusting = true;
  // The argument is the number of particles thrown out; a failed jump uses 22 instead.
  Game.DestroyShip(24);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_EQ(W.FPlayer.RespawnTimer, 2.0);
  EXPECT_EQ(W.FLives, 2);
  EXPECT_EQ(CountParticles(), 24);
  EXPECT_EQ(Synth.FExplosionEnv, 1);
  EXPECT_EQ(W.FPlayer.Pos.X, 300);
  EXPECT_EQ(W.FPlayer.Vel.X, 12);
  EXPECT_EQ(W.FPlayer.Angle, 4.0);
  EXPECT_TRUE(W.FPlayer.Thrusting);
}

TEST_F(ShipTest, HoldingFireGivesOneShotPerPress) {
  EnterPlaying(1);
  HoldFire(*this);
  // Five frames last 0.1 s, far less than a shot's life of 1.05 s, so a second shot would show up
  // in the count.
  Frames(5, 0.02);
  EXPECT_EQ(CountShots(false), 1);
  PressFireAgain(*this, 0.02);
  EXPECT_EQ(CountShots(false), 2);
}

TEST_F(ShipTest, PressAtTheFourShotLimitIsUsedUpEvenWhenAShotExpiresWhileHeld) {
  EnterPlaying(1);
  // The shots stand still and live 0.5 s, longer than the nine frames of this test, so only the
  // one shortened below can expire.
  for (int Slot = 0; Slot < 4; ++Slot) AddShot(Slot, {100, 100.0 + 20 * Slot}, {0, 0}, false, 0.5);
  // 0.03 s survives the first frame of 0.02 s and runs out in the second, while fire is still
  // held.
  W.FBullets[0].Life = 0.03;
  HoldFire(*this);
  Frames(1, 0.02);
  EXPECT_EQ(CountShots(false), 4);
  EXPECT_EQ(Synth.FLaserEnv, 0);
  Frames(1, 0.02);  // slot 0 expires
  ASSERT_EQ(CountShots(false), 3);
  // A slot is free during these frames, yet the refused press has already closed the latch, so
  // nothing may be fired until the key is released.
  Frames(5, 0.02);
  EXPECT_EQ(CountShots(false), 3);
  EXPECT_EQ(Synth.FLaserEnv, 0);
  PressFireAgain(*this, 0.02);
  EXPECT_EQ(CountShots(false), 4);
  EXPECT_TRUE(W.FBullets[0].Active);
}

TEST_F(ShipTest, HyperspaceHeldThroughTheCooldownDoesNotJumpAgain) {
  W.FRandom.Seed(JumpSeed(true));
  EnterPlaying(1);
  SetKeys(false, false, false, false, true);
  Frames(1, 0.05);
  ASSERT_TRUE(W.FPlayer.Alive);
  const TVec2 Arrival = W.FPlayer.Pos;
  // Thirty frames last 1.5 s, well past the cooldown of 0.8 s, so from then on only the latch
  // holds back a second jump.
  Frames(30, 0.05);
  EXPECT_LT(W.FHyperspaceCooldown, 0);
  EXPECT_EQ(W.FPlayer.Pos.X, Arrival.X);
  EXPECT_EQ(W.FPlayer.Pos.Y, Arrival.Y);
  ReleaseKeys();
  Frames(1, 0.05);
  SetKeys(false, false, false, false, true);
  Frames(1, 0.05);
  // A failed jump sets the cooldown too, so this holds whether or not the second jump succeeds.
  // The exact 0.8 also shows that the countdown runs before the jump within a frame.
  EXPECT_EQ(W.FHyperspaceCooldown, 0.8);
}

TEST_F(ShipTest, FireAndHyperspaceOnOneFrameShootFromBeforeTheJump) {
  W.FRandom.Seed(JumpSeed(true));
  EnterPlaying(1);
  SetKeys(false, false, false, true, true);
  Game.UpdateShip(0.02);
  const TBullet& Shot = W.FBullets[0];
  ASSERT_TRUE(Shot.Active);
  EXPECT_DOUBLE_EQ(Shot.Pos.X, 512 + 18 * std::cos(-Pi / 2));
  // The shot starts 18 above the centre, where the ship was before the jump, so firing must be
  // handled ahead of hyperspace.
  EXPECT_DOUBLE_EQ(Shot.Pos.Y, 384 - 18);
  EXPECT_EQ(W.FHyperspaceCooldown, 0.8);
  EXPECT_NE(W.FPlayer.Pos.Y, 384);
}

TEST_F(ShipTest, FireHeldThroughDeathAndRespawnDoesNotFire) {
  EnterPlaying(1);
  HoldFire(*this);
  // A sixteenth of a second is exact in binary, so the respawn timer of 2.0 counts down without
  // rounding error, in 32 frames.
  Frames(1, 0.0625);
  ASSERT_EQ(CountShots(false), 1);
  // Removes the first shot, so that the later count of zero means that nothing new was fired.
  W.FBullets[0].Active = false;
  Game.DestroyShip(24);
  // Released and pressed again while lost: the latch does not follow.
  ReleaseKeys();
  Frames(4, 0.0625);
  EXPECT_TRUE(W.FFireLock);
  HoldFire(*this);
  // After the four frames above, 1.75 s of the respawn delay remain. These 2.5 s go past it and
  // leave the ship alive for some frames with fire still held.
  Frames(40, 0.0625);
  ASSERT_TRUE(W.FPlayer.Alive);
  EXPECT_EQ(CountShots(false), 0);
  PressFireAgain(*this, 0.0625);
  EXPECT_EQ(CountShots(false), 1);
}

// With the game over, on the title or not, the fire latch follows the key, unlike during the wait
// for a respawn. Left and thrust are held as well, to show that the ship ignores them.
TEST_F(ShipTest, OutsideAGameOnlyTheFireLatchIsReleased) {
  struct TCase {
    const char* Name;
    bool Attract;
    bool Fire;
    bool WantFireLock;
  };
  const TCase Cases[] = {{"title, fire up", true, false, false},
                         {"title, fire held", true, true, true},
                         {"game over, fire up", false, false, false},
                         {"game over, fire held", false, true, true}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FAttractMode = Case.Attract;
    F.W.FGameOver = true;
    F.W.FPlayer.Alive = false;
    F.W.FFireLock = true;
    F.W.FHyperLock = true;
    F.SetKeys(true, false, true, Case.Fire, false);
    F.Frames(1, 0.02);
    EXPECT_EQ(F.W.FFireLock, Case.WantFireLock) << Case.Name;
    // The hyperspace key is up in every case, so a latch that were still updated would have
    // opened.
    EXPECT_TRUE(F.W.FHyperLock) << Case.Name;
    EXPECT_EQ(F.W.FPlayer.Angle, -Pi / 2) << Case.Name;
    EXPECT_FALSE(F.W.FPlayer.Thrusting) << Case.Name;
    EXPECT_EQ(F.CountShots(false), 0) << Case.Name;
  }
}
