/*
 * Checks the saucer's life from entry through movement, shooting and ramming to its departure.
 * Many cases build a world of their own, set a timer or position just short of an event, and run
 * UpdateSaucer once with a step of 0.02 s; its second argument is the number of Gravliths left.
 * Where chance decides, the world's generator is copied before the update and the copy is drawn
 * from in the same order, so the expected values come from the very same numbers. Adding, dropping
 * or reordering a draw in the game therefore breaks these tests.
 */
#include <gtest/gtest.h>

#include "tests/unit/GameFixture.h"

namespace {

constexpr double Dt = 0.02;

class SaucerTest : public GameTest {
protected:
  void SetUp() override { EnterPlaying(); }
};

TEST_F(SaucerTest, EntersWithKindSideAndHeightFromItsDraws) {
  struct TCase {
    int32_t Level;
    int32_t Score;
    bool KindDrawn;  // the kind is drawn only from level 2 below 10000 points
    bool AlwaysSmall;
  };
  const TCase Cases[] = {
      {1, 0, false, false},    {1, 9999, false, false}, {1, 10000, false, true},
      {5, 25000, false, true}, {2, 0, true, false},     {9, 9999, true, false},
  };
  for (const TCase& Case : Cases) {
    bool SeenSmall = false, SeenLarge = false, SeenLeft = false, SeenRight = false;
    for (uint64_t Seed = 1; Seed <= 40; ++Seed) {
      TGameFixture F(Seed);
      F.EnterPlaying(Case.Level);
      F.W.FScore = Case.Score;
      F.W.FUFOSpawnTimer = 0.01;
      TRandom Expected = F.W.FRandom;
      F.Game.UpdateSaucer(Dt, 1);

      const TUFO& U = F.W.FUFO;
      // The copy gives up a number for the kind only where the game draws one; otherwise the side
      // below would be read from the wrong draw.
      const bool IsSmall = Case.KindDrawn ? Expected.Random() < 0.45 : Case.AlwaysSmall;
      const bool FromLeft = Expected.Random() < 0.5;
      const double Y = 80 + 608 * Expected.Random();
      const double Speed = IsSmall ? 165 : 115;
      ASSERT_TRUE(U.Active);
      EXPECT_EQ(U.IsSmall, IsSmall) << Case.Level << " " << Case.Score;
      EXPECT_EQ(U.Radius, IsSmall ? 13 : 24);
      EXPECT_EQ(U.Pos.X, FromLeft ? 10 : 1014);
      EXPECT_EQ(U.Vel.X, FromLeft ? Speed : -Speed);
      EXPECT_EQ(U.Pos.Y, Y);
      EXPECT_EQ(U.Vel.Y, 0);
      // Both timers still hold their full starting values, so the entering update does not also
      // run them down.
      EXPECT_EQ(U.ShootTimer, 1.1);
      EXPECT_EQ(U.DirChangeTimer, 1.5);
      // Its entry leaves the delay below zero, as it was.
      EXPECT_DOUBLE_EQ(F.W.FUFOSpawnTimer, 0.01 - Dt);
      // Equal next draws show that the update took exactly as many numbers as the copy did.
      EXPECT_EQ(F.W.FRandom.Random(), Expected.Random()) << "draws made: " << Case.Level << " " << Case.Score;
      (IsSmall ? SeenSmall : SeenLarge) = true;
      (FromLeft ? SeenLeft : SeenRight) = true;
    }
    EXPECT_TRUE(SeenLeft && SeenRight);
    EXPECT_EQ(SeenSmall, Case.KindDrawn || Case.AlwaysSmall);
    EXPECT_EQ(SeenLarge, Case.KindDrawn || !Case.AlwaysSmall);
  }
}

TEST_F(SaucerTest, EntersOnceTheDelayIsUsedUpAndAGravlithIsLeft) {
  W.FUFOSpawnTimer = 0.03;
  Game.UpdateSaucer(Dt, 4);
  EXPECT_FALSE(W.FUFO.Active);
  EXPECT_DOUBLE_EQ(W.FUFOSpawnTimer, 0.01);

  // Between levels the delay runs on below zero and nothing enters.
  for (int I = 0; I < 50; ++I) Game.UpdateSaucer(Dt, 0);
  EXPECT_FALSE(W.FUFO.Active);
  // Fifty steps of 0.02 take the delay from 0.01 to about -0.99.
  EXPECT_LT(W.FUFOSpawnTimer, -0.9);

  Game.UpdateSaucer(Dt, 1);
  EXPECT_TRUE(W.FUFO.Active);

  // An active saucer leaves the delay alone.
  const double Delay = W.FUFOSpawnTimer;
  Game.UpdateSaucer(Dt, 1);
  EXPECT_EQ(W.FUFOSpawnTimer, Delay);
}

TEST_F(SaucerTest, NewSaucerWaitsAFrameButCanBeShotAtOnce) {
  // Through the whole frame: the saucer enters in step 5 and the ship shot of
  // step 6 already finds it. A second saucer must not move in its first frame.
  for (const bool ShotWaiting : {false, true}) {
    TGameFixture F(3);
    F.EnterPlaying();
    F.AddGravlith({100, 100}, 3);
    F.W.FUFOSpawnTimer = 0.01;
    TRandom Expected = F.W.FRandom;
    const bool FromLeft = Expected.Random() < 0.5;
    const TVec2 Entry{FromLeft ? 10.0 : 1014.0, 80 + 608 * Expected.Random()};
    // The shot stands still on the entry point worked out from the copied draws, so the hit does
    // not depend on flight time.
    if (ShotWaiting) F.AddShot(0, Entry, {0, 0}, false);
    F.Game.UpdateGame(Dt);
    if (ShotWaiting) {
      EXPECT_FALSE(F.W.FUFO.Active);
      EXPECT_EQ(F.W.FScore, 200);
      EXPECT_EQ(F.W.FUFOSpawnTimer, 12);
    } else {
      ASSERT_TRUE(F.W.FUFO.Active);
      EXPECT_EQ(F.W.FUFO.Pos.X, Entry.X);
      EXPECT_EQ(F.W.FUFO.Pos.Y, Entry.Y);
    }
  }
}

TEST_F(SaucerTest, WrapsVerticallyWithinItsBand) {
  struct TCase {
    double Y;
    double VelY;
    double After;
  };
  // The band runs from 40 to 728, and only a position strictly outside it wraps: 41 - 95 * 0.02 =
  // 39.1 goes to 728, 727 + 1.9 = 728.9 goes to 40.
  const TCase Cases[] = {
      {41, -95, 728},  // above the band: to the bottom, still moving up
      {727, 95, 40},   // below the band: to the top
      {40, 0, 40},     // the edges themselves stay
      {728, 0, 728},
      {41.9, -95, 40},  // lands exactly on the top edge
      {300, 95, 300 + 95 * Dt},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying();
    F.W.FPlayer.Alive = false;
    TUFO& U = F.PlaceSaucer({500, Case.Y}, false, {115, Case.VelY});
    F.Game.UpdateSaucer(Dt, 1);
    EXPECT_DOUBLE_EQ(U.Pos.Y, Case.After) << Case.Y;
    EXPECT_EQ(U.Vel.Y, Case.VelY) << Case.Y;
    EXPECT_EQ(U.Pos.X, 500 + 115 * Dt);
  }
}

TEST_F(SaucerTest, ChangesVerticalDirectionFromItsDraws) {
  bool Seen[3] = {};
  for (uint64_t Seed = 1; Seed <= 30; ++Seed) {
    TGameFixture F(Seed);
    F.EnterPlaying();
    TUFO& U = F.PlaceSaucer({500, 300}, true, {-165, 95});
    // One step uses the timer up exactly, and reaching zero is enough for a new choice. The new
    // timer, 1 to 2.5 s, is drawn before the direction.
    U.DirChangeTimer = Dt;
    TRandom Expected = F.W.FRandom;
    F.Game.UpdateSaucer(Dt, 1);
    const double Timer = 1 + 1.5 * Expected.Random();
    const int32_t Choice = Expected.Random(3);
    EXPECT_EQ(U.DirChangeTimer, Timer);
    const double Speeds[] = {-95, 95, 0};
    EXPECT_EQ(U.Vel.Y, Speeds[Choice]);
    EXPECT_EQ(U.Vel.X, -165);
    Seen[Choice] = true;
  }
  EXPECT_TRUE(Seen[0] && Seen[1] && Seen[2]);
}

TEST_F(SaucerTest, FiresAtItsIntervalEvenWhileTheShipIsLost) {
  for (const bool IsSmall : {false, true}) {
    TGameFixture F;
    F.EnterPlaying();
    F.W.FPlayer.Alive = false;
    TUFO& U = F.PlaceSaucer({300, 300}, IsSmall);
    // Due 0.005 s before the step ends; carrying that over would give 1.345 instead of 1.35.
    U.ShootTimer = 0.015;
    F.Game.UpdateSaucer(Dt, 1);
    // The overshoot is dropped: a full interval from now.
    EXPECT_EQ(U.ShootTimer, IsSmall ? 0.95 : 1.35);
    EXPECT_EQ(F.CountShots(true), 1);
    // The shot starts from where the saucer stands after this update's move, so moving comes
    // before firing.
    EXPECT_EQ(F.W.FBullets[0].Pos.X, 300 + U.Vel.X * Dt);
    EXPECT_EQ(F.Synth.FUFOLaserEnv, 1);
    F.Game.UpdateSaucer(Dt, 1);
    EXPECT_EQ(F.CountShots(true), 1);
  }
}

TEST_F(SaucerTest, RammingDestroysBothAndDelaysTheNextSaucer) {
  // The delay after a ramming is 12 at either level, unlike the delay after a departure, which
  // shrinks as levels rise.
  for (const int32_t Level : {1, 9}) {
    TGameFixture F;
    F.EnterPlaying(Level);
    F.PlaceSaucer({512 + 33.9, 384}, false);  // within 24 + 10 of the ship
    F.Game.UpdateSaucer(Dt, 1);
    EXPECT_FALSE(F.W.FUFO.Active);
    EXPECT_EQ(F.W.FUFOSpawnTimer, 12);
    EXPECT_FALSE(F.W.FPlayer.Alive);
    EXPECT_EQ(F.W.FLives, 2);
    EXPECT_EQ(F.W.FScore, 0);
    // The saucer's burst first, then the ship's with its debris.
    EXPECT_EQ(F.CountParticles(), 18 + 24);
    // Slots 0 to 17 hold the saucer's burst and 18 onwards the ship's, so destroying the ship
    // first would swap them.
    EXPECT_EQ(F.W.FParticles[0].Pos.X, 512 + 33.9);
    EXPECT_FALSE(F.W.FParticles[17].IsDebris);
    EXPECT_EQ(F.W.FParticles[18].Pos.X, 512);
    EXPECT_TRUE(F.W.FParticles[18].IsDebris);
    EXPECT_EQ(F.Synth.FExplosionEnv, 1.0);
  }
}

TEST_F(SaucerTest, RamsOnlyAnUnprotectedShipWithinReach) {
  struct TCase {
    const char* Name;
    bool IsSmall;
    double Distance;
    bool Alive;
    double Protection;
    bool Rams;
  };
  // Reach is the saucer's radius plus 10, and the distance must be strictly below it: 13 + 10 = 23
  // for the small one, 24 + 10 = 34 for the large.
  const TCase Cases[] = {
      {"small, just inside", true, 22.999, true, 0, true},
      {"small, exactly at reach", true, 23, true, 0, false},
      {"large, exactly at reach", false, 34, true, 0, false},
      {"protected", false, 1, true, 0.5, false},
      {"ship lost", false, 1, false, 0, false},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying();
    F.W.FPlayer.Alive = Case.Alive;
    F.W.FPlayer.InvulnTimer = Case.Protection;
    F.PlaceSaucer({512, 384 - Case.Distance}, Case.IsSmall);
    F.Game.UpdateSaucer(Dt, 1);
    EXPECT_EQ(F.W.FUFO.Active, !Case.Rams) << Case.Name;
    EXPECT_EQ(F.W.FLives, Case.Rams ? 2 : 3) << Case.Name;
  }
}

TEST_F(SaucerTest, LeavesBeyondTheEdges) {
  struct TCase {
    double X;
    double VelX;
    int32_t Level;
    bool Leaves;
    double NextDelay;
  };
  // Starting points are set back by one step's travel, so the update lands at the border: -40 and
  // 1064 still stay, 0.001 beyond leaves. The next delay is 12 at level 1, 10 at level 3 and 6 at
  // levels 7 and 11; 1000 is the delay left untouched.
  const TCase Cases[] = {
      {-39.999 + 115 * Dt, -115, 1, false, 1000}, {-40 + 115 * Dt, -115, 1, false, 1000},
      {-40.001 + 115 * Dt, -115, 1, true, 12},    {1064 - 165 * Dt, 165, 3, false, 1000},
      {1064.001 - 165 * Dt, 165, 3, true, 10},    {1064.5 - 165 * Dt, 165, 7, true, 6},
      {-41 + 115 * Dt, -115, 11, true, 6},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(Case.Level);
    F.PlaceSaucer({Case.X, 300}, Case.VelX > 0, {Case.VelX, 0});
    F.Game.UpdateSaucer(Dt, 1);
    EXPECT_EQ(F.W.FUFO.Active, !Case.Leaves) << Case.X;
    EXPECT_EQ(F.W.FUFOSpawnTimer, Case.NextDelay) << Case.X;
    EXPECT_EQ(F.CountParticles(), 0);
  }
}

TEST_F(SaucerTest, StaysFrozenAfterTheGameHasEnded) {
  AddGravlith({100, 100}, 3);
  TUFO& U = PlaceSaucer({500, 300}, true, {165, 95});
  // Running on, the saucer would fire in the first of the ten frames and drift 33 pixels to the
  // right.
  U.ShootTimer = 0.001;
  W.FGameOver = true;
  W.FPlayer.Alive = false;
  Frames(10, Dt);
  EXPECT_TRUE(U.Active);
  EXPECT_EQ(U.Pos.X, 500);
  EXPECT_EQ(U.Pos.Y, 300);
  EXPECT_EQ(CountShots(true), 0);
}

}  // namespace
