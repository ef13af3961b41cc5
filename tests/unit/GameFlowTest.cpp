/*
 * Checks the rules that carry a game from start to end: level layout, scoring and extra ships,
 * loss and return of the ship, the heartbeat and the move to the next level. A test sets fields of
 * the world W directly, calls a method of Game or runs whole frames, then reads W and Synth back.
 * Table-driven tests build a new TGameFixture per row, so no row sees what another left behind.
 * Where the logic draws random numbers, a copy of the generator is drawn from in the same order to
 * predict the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/unit/GameFixture.h"

namespace {

using GameFlowTest = GameTest;

// Length of the velocity in pixels per second, which lets a test check the speed without knowing
// the random direction.
double Speed(const TGravlith& G) { return std::hypot(G.Vel.X, G.Vel.Y); }

// The pose of a new or respawned ship: alive at the centre, at rest, pointing up.
void ExpectStartPose(const TPlayer& P, double Protection) {
  EXPECT_TRUE(P.Alive);
  EXPECT_EQ(P.Pos.X, 512);
  EXPECT_EQ(P.Pos.Y, 384);
  EXPECT_EQ(P.Vel.X, 0);
  EXPECT_EQ(P.Vel.Y, 0);
  // Y grows downwards, so a quarter turn in the negative direction points the nose up.
  EXPECT_EQ(P.Angle, -TGameFixture::Pi / 2);
  // Seconds of protection differ by cause: 2.5 for a new game, 2.0 for a respawn.
  EXPECT_EQ(P.InvulnTimer, Protection);
}

}  // namespace

// The world is dirtied first with values a new game would not produce, so a field that is reset
// can be told from one that is kept.
TEST_F(GameFlowTest, NewGameResetsTheGameAndLaysOutLevelOne) {
  EnterAttract();
  W.FHyperspaceCooldown = 0.3;
  W.FLevelClearTimer = 0.7;
  W.FBeatToggle = true;
  W.FPlayer.RespawnTimer = -0.4;
  W.FHyperLock = true;
  W.FFireLock = true;
  W.FHighScore = 23450;
  AddShot(3, {10, 10}, {1, 1}, false);
  W.FParticles[79].Active = true;
  PlaceSaucer({100, 100}, true);

  Game.StartNewGame();

  EXPECT_EQ(W.Mode(), TMode::Playing);
  EXPECT_EQ(W.FScore, 0);
  EXPECT_EQ(W.FNextExtraLife, 10000);
  EXPECT_EQ(W.FLives, 3);
  EXPECT_EQ(W.FLevel, 1);
  EXPECT_EQ(CountShots(false) + CountShots(true), 0);
  EXPECT_EQ(CountParticles(), 0);
  EXPECT_FALSE(W.FUFO.Active);
  ExpectStartPose(W.FPlayer, 2.5);
  EXPECT_DOUBLE_EQ(W.FUFOSpawnTimer, 12.8);
  EXPECT_EQ(W.FBeatTimer, 0.8);
  ASSERT_EQ(W.FGravliths.size(), 4u);
  for (const TGravlith& G : W.FGravliths) {
    EXPECT_TRUE(G.Active);
    EXPECT_EQ(G.SizeLevel, 3);
    // The limit is the square of 180 px, the keep-out distance around the ship, here at the
    // centre.
    EXPECT_GT(DistSq(G.Pos, Centre), 32400);
  }
  // Left as they were.
  EXPECT_EQ(W.FHighScore, 23450);
  EXPECT_EQ(W.FHyperspaceCooldown, 0.3);
  EXPECT_EQ(W.FLevelClearTimer, 0.7);
  EXPECT_TRUE(W.FBeatToggle);
  EXPECT_EQ(W.FPlayer.RespawnTimer, -0.4);
  EXPECT_TRUE(W.FHyperLock);
  EXPECT_TRUE(W.FFireLock);
}

// The count follows 2 + 2 * Level up to 11, so level 4 gives 10 and level 5 gives 11 instead of
// 12. The saucer delay is 14 - 1.2 * Level but at least 6 s: level 6 gives 6.8, and level 7 would
// give 5.6 and is held at 6.
TEST_F(GameFlowTest, LayoutCountAndSaucerDelayPerLevel) {
  struct TCase {
    int32_t Level;
    size_t Gravliths;
    double SaucerTimer;
  };
  const TCase Cases[] = {{1, 4, 12.8}, {2, 6, 11.6}, {3, 8, 10.4}, {4, 10, 9.2}, {5, 11, 8.0},
                         {6, 11, 6.8}, {7, 11, 6.0}, {8, 11, 6.0}, {30, 11, 6.0}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(Case.Level);
    F.Game.StartLevel(Case.Level);
    EXPECT_EQ(F.W.FGravliths.size(), Case.Gravliths) << "level " << Case.Level;
    EXPECT_NEAR(F.W.FUFOSpawnTimer, Case.SaucerTimer, 1e-12) << "level " << Case.Level;
    EXPECT_EQ(F.W.FBeatTimer, 0.8);
  }
}

// The keep-out disc is centred on the ship's position even while the ship is dead, so that
// position has to stay valid until the respawn.
TEST_F(GameFlowTest, LevelLayoutKeepsAwayFromWhereTheShipWasLost) {
  EnterPlaying(4);
  W.FPlayer.Alive = false;
  W.FPlayer.Pos = {900, 100};
  AddShot(0, {5, 5}, {10, 0}, false);
  PlaceSaucer({300, 300}, false);
  W.FLevelClearTimer = 0;
  W.FBeatToggle = true;
  // Positions are random, so one layout could pass by luck; fifty layouts of ten Gravliths make a
  // missing distance check show up.
  for (int Round = 0; Round < 50; ++Round) {
    Game.StartLevel(4);
    ASSERT_EQ(W.FGravliths.size(), 10u);
    for (const TGravlith& G : W.FGravliths) EXPECT_GT(DistSq(G.Pos, W.FPlayer.Pos), 32400);
  }
  // Shots, saucer and ship carry over into the new level.
  EXPECT_TRUE(W.FBullets[0].Active);
  EXPECT_TRUE(W.FUFO.Active);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_TRUE(W.FBeatToggle);
}

// The candidate is drawn X first, then Y, both again while it lies within
// 180 px of the ship; then the Gravlith draws its shape, angle, spin, speed
// and direction.
TEST_F(GameFlowTest, LayoutDrawsCandidatesThenTheGravlithsCourse) {
  EnterPlaying(1);
  W.FPlayer.Pos = Centre;
  bool SawRedraw = false;
  for (uint64_t Seed = 1; Seed <= 40; ++Seed) {
    W.FRandom.Seed(Seed);
    // Copied after seeding and before the layout, so both generators yield the same sequence. One
    // draw more, fewer or in another place in the game code shifts the numbers that follow and
    // fails the comparisons below.
    TRandom Replay = W.FRandom;
    Game.StartLevel(1);
    for (const TGravlith& G : W.FGravliths) {
      TVec2 Candidate;
      int Draws = 0;
      // Mirrors the rejection loop of the layout. The comparison includes equality: a candidate
      // exactly 180 px away is drawn again.
      do {
        Candidate.X = Replay.Random() * 1024;
        Candidate.Y = Replay.Random() * 768;
        ++Draws;
      } while (DistSq(Candidate, Centre) <= 32400);
      SawRedraw |= Draws > 1;
      EXPECT_EQ(G.Pos.X, Candidate.X);
      EXPECT_EQ(G.Pos.Y, Candidate.Y);
      EXPECT_EQ(G.ShapeType, Replay.Random(4));
      EXPECT_EQ(G.Angle, Replay.Random() * 2 * Pi);
      EXPECT_NEAR(G.RotSpeed, (Replay.Random() - 0.5) * 2.1, 1e-15);
      // Size 3 at level 1: the last term is 5 px/s times the level, so speeds run from 60 up to
      // 105. The speed has to be drawn before the direction.
      const double Speed = 55 + 45 * Replay.Random() + 5 * 1;
      const double Direction = Replay.Random() * 2 * Pi;
      EXPECT_EQ(G.Vel.X, std::cos(Direction) * Speed);
      EXPECT_EQ(G.Vel.Y, std::sin(Direction) * Speed);
    }
  }
  // Guards the test itself: without a rejected candidate, the redraw order would go unchecked.
  EXPECT_TRUE(SawRedraw) << "no seed drew a candidate inside the keep-out disc";
}

TEST_F(GameFlowTest, SizeClassesGiveRadiusSpinAndSpeed) {
  struct TCase {
    int32_t SizeLevel;
    int32_t Level;
    double Radius, SpinFactor, SpeedBase, SpeedPerDraw, SpeedPerLevel;
  };
  // Radius and factors depend on the size alone, and the level only adds its own term to the
  // speed. Size 1 at level 9 starts from 145 + 9 * 9 = 226 px/s, and the draw adds up to 85 more.
  const TCase Cases[] = {
      {3, 1, 44, 2.1, 55, 45, 5}, {2, 1, 24, 2.8, 95, 65, 7},  {1, 1, 13, 3.5, 145, 85, 9}, {3, 6, 44, 2.1, 55, 45, 5},
      {2, 4, 24, 2.8, 95, 65, 7}, {1, 9, 13, 3.5, 145, 85, 9}, {3, 0, 44, 2.1, 55, 45, 5},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F(7);
    F.EnterPlaying(Case.Level);
    // Taken after EnterPlaying and right before the spawn, so that the first replayed draw is the
    // new Gravlith's shape.
    TRandom Replay = F.W.FRandom;
    F.Game.SpawnGravlith({200, 300}, Case.SizeLevel);
    ASSERT_EQ(F.W.FGravliths.size(), 1u);
    const TGravlith& G = F.W.FGravliths[0];
    const std::string Name = "size " + std::to_string(Case.SizeLevel) + " level " + std::to_string(Case.Level);
    EXPECT_TRUE(G.Active) << Name;
    EXPECT_EQ(G.Pos.X, 200) << Name;
    EXPECT_EQ(G.Pos.Y, 300) << Name;
    EXPECT_EQ(G.SizeLevel, Case.SizeLevel) << Name;
    EXPECT_EQ(G.Radius, Case.Radius) << Name;
    EXPECT_EQ(G.ShapeType, Replay.Random(4)) << Name;
    EXPECT_EQ(G.Angle, Replay.Random() * 2 * Pi) << Name;
    EXPECT_NEAR(G.RotSpeed, (Replay.Random() - 0.5) * Case.SpinFactor, 1e-15) << Name;
    const double R = Replay.Random();
    // Compares lengths because the velocity went through cosine and sine; the tolerance absorbs
    // their rounding.
    EXPECT_NEAR(Speed(G), Case.SpeedBase + Case.SpeedPerDraw * R + Case.SpeedPerLevel * Case.Level, 1e-9) << Name;
  }
}

// On the title screen the level term of the speed is zero although level 1 is laid out, giving 55
// to 100 px/s. Starting a game brings the term in, and the range moves to 60 to 105.
TEST_F(GameFlowTest, TitleScreenGravlithsMoveAtLevelZeroSpeeds) {
  double Fastest = 0;
  for (uint64_t Seed = 1; Seed <= 50; ++Seed) {
    TGameFixture F(Seed);
    F.EnterAttract();
    F.Game.StartLevel(1);
    ASSERT_EQ(F.W.FGravliths.size(), 4u);
    for (const TGravlith& G : F.W.FGravliths) {
      EXPECT_GE(Speed(G), 55 - 1e-9);
      EXPECT_LT(Speed(G), 100);
      Fastest = std::max(Fastest, Speed(G));
    }
    F.Game.StartNewGame();
    for (const TGravlith& G : F.W.FGravliths) {
      EXPECT_GE(Speed(G), 60 - 1e-9);
      EXPECT_LT(Speed(G), 105);
    }
  }
  // The range checks alone would also pass if the random part were too small. Among 200 Gravliths
  // at least one should come close to the upper limit.
  EXPECT_GT(Fastest, 95);
}

TEST_F(GameFlowTest, SpawningFromTheLastEntryOfAFullArraySurvivesItsGrowth) {
  EnterPlaying(1);
  while (W.FGravliths.size() < W.FGravliths.capacity()) AddGravlith({1, 2}, 1);
  // The array is full here, so the next spawn must reallocate it. The position handed over lives
  // in that same array, and a reference to it would dangle once the old storage is released, so it
  // has to be read before the array grows.
  W.FGravliths.back().Pos = {321.5, 654.25};
  Game.SpawnGravlith(W.FGravliths.back().Pos, 2);
  // After the first spawn the source entry is the last but one, so the same position is passed
  // again.
  Game.SpawnGravlith(W.FGravliths[W.FGravliths.size() - 2].Pos, 2);
  const TGravlith& First = W.FGravliths[W.FGravliths.size() - 2];
  const TGravlith& Second = W.FGravliths.back();
  EXPECT_EQ(First.Pos.X, 321.5);
  EXPECT_EQ(First.Pos.Y, 654.25);
  EXPECT_EQ(Second.Pos.X, 321.5);
  EXPECT_EQ(Second.Pos.Y, 654.25);
}

TEST_F(GameFlowTest, ScoreHighScoreAndExtraShips) {
  struct TCase {
    const char* Name;
    TScore Score, HighScore, NextExtra;
    int32_t Points;
    TScore WantScore, WantHigh, WantNextExtra;
    int32_t WantLives;
  };
  // Reaching the threshold is enough: 9980 + 20 = 10000 gives a ship and moves the threshold to
  // 20000. The last two rows go beyond 2147483647, the largest signed 32-bit value, so scores and
  // thresholds need a wider type.
  const TCase Cases[] = {
      {"below everything", 100, 10000, 10000, 20, 120, 10000, 10000, 3},
      {"exactly 10000 gives a ship", 9980, 10000, 10000, 20, 10000, 10000, 20000, 4},
      {"passing 20000", 19950, 19950, 20000, 100, 20050, 20050, 30000, 4},
      {"just below the threshold", 9899, 12000, 10000, 100, 9999, 12000, 10000, 3},
      {"high score follows", 15000, 15000, 20000, 1000, 16000, 16000, 20000, 3},
      {"past 32 bits", 2147483600, 2147483600, 2147490000, 100, 2147483700, 2147483700, 2147490000, 3},
      {"a ship past 32 bits", 2147489990, 2147489990, 2147490000, 20, 2147490010, 2147490010, 2147500000, 4},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FScore = Case.Score;
    F.W.FHighScore = Case.HighScore;
    F.W.FNextExtraLife = Case.NextExtra;
    F.Game.AddScore(Case.Points);
    EXPECT_EQ(F.W.FScore, Case.WantScore) << Case.Name;
    EXPECT_EQ(F.W.FHighScore, Case.WantHigh) << Case.Name;
    EXPECT_EQ(F.W.FNextExtraLife, Case.WantNextExtra) << Case.Name;
    EXPECT_EQ(F.W.FLives, Case.WantLives) << Case.Name;
  }
}

TEST_F(GameFlowTest, SpawnAreaIsClearUnlessAGravlithIsWithin130PixelsOrTheSaucerIsThere) {
  struct TCase {
    const char* Name;
    TVec2 GravlithPos;
    bool GravlithActive;
    bool Saucer;
    bool Clear;
  };
  // The limit itself counts as clear: 642 - 512 = 130, and on the diagonal 78 * 78 + 104 * 104 =
  // 16900 = 130 * 130. An inactive Gravlith does not block, while an active saucer blocks from any
  // distance, here from the far corner.
  const TCase Cases[] = {
      {"exactly 130 px away", {642, 384}, true, false, true},
      {"exactly 130 px away on a diagonal", {512 + 78, 384 + 104}, true, false, true},
      {"just inside", {641.99, 384}, true, false, false},
      {"at the centre but destroyed", {512, 384}, false, false, true},
      {"far away, saucer present", {0, 0}, true, true, false},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.AddGravlith(Case.GravlithPos, 3).Active = Case.GravlithActive;
    if (Case.Saucer) F.PlaceSaucer({900, 700}, false);
    EXPECT_EQ(F.Game.IsSpawnAreaClear(), Case.Clear) << Case.Name;
  }
}

// The loss takes a life at once and the respawn takes none. After 31 frames 0.0625 s remain; frame
// 32 brings the timer to zero and revives the ship in that same frame.
TEST_F(GameFlowTest, LostShipComesBackAfterTwoSecondsWhenTheCentreIsClear) {
  EnterPlaying(1);
  W.FPlayer.Pos = {100, 100};
  W.FPlayer.Vel = {30, 40};
  W.FPlayer.Angle = 1.25;
  W.FPlayer.Thrusting = true;
  Game.DestroyShip(24);
  EXPECT_EQ(W.FLives, 2);
  constexpr double Dt = 0.0625;  // 32 frames make exactly 2 s
  Frames(1, Dt);
  EXPECT_FALSE(W.FPlayer.Thrusting);
  Frames(30, Dt);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_EQ(W.FPlayer.Pos.X, 100);  // stays where it was lost
  Frames(1, Dt);
  ExpectStartPose(W.FPlayer, 2.0);
  EXPECT_EQ(W.FPlayer.RespawnTimer, 0);
  EXPECT_EQ(W.FLives, 2);
  EXPECT_EQ(W.Mode(), TMode::Playing);
}

// When the two seconds are over, the Gravlith is at x = 592, only 80 px from the centre, so the
// ship has to wait. Meanwhile the timer counts on below zero, and the respawn does not reset it.
TEST_F(GameFlowTest, RespawnWaitsWhileAGravlithIsNearTheCentre) {
  EnterPlaying(1);
  W.FPlayer.Pos = {100, 100};
  Game.DestroyShip(24);
  // Crosses the edge of the 130 px disc 2.5 s after the loss.
  AddGravlith({512 + 130 - 100 * 2.5, 384}, 1, {100, 0});
  constexpr double Dt = 0.0625;
  // The destroyed-ship step sees the Gravlith before the frame moves it, so
  // frame 41 is the first to find it exactly 130 px away, which is clear.
  Frames(40, Dt);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_EQ(W.FPlayer.RespawnTimer, -0.5);
  Frames(1, Dt);
  EXPECT_TRUE(W.FPlayer.Alive);
  EXPECT_EQ(W.FPlayer.RespawnTimer, -0.5625);
}

// The collision takes the last life but leaves the mode alone; the next frame finds no lives left
// and ends the game before it touches the respawn timer.
TEST_F(GameFlowTest, GameEndsOneFrameAfterTheLastShipIsLost) {
  EnterPlaying(1);
  W.FLives = 1;
  AddGravlith(Centre, 3);
  Frames(1, 0.02);
  EXPECT_FALSE(W.FPlayer.Alive);
  EXPECT_EQ(W.FLives, 0);
  EXPECT_EQ(W.Mode(), TMode::Playing);
  Frames(1, 0.02);
  EXPECT_EQ(W.Mode(), TMode::GameOver);
  EXPECT_EQ(W.FLives, 0);
  EXPECT_EQ(W.FPlayer.RespawnTimer, 2.0);  // no countdown on the last frame
}

// The interval is 0.16 + 0.75 * Count / 14 seconds, at most 0.95. Four Gravliths give 0.3743;
// fifteen would give 0.9636 and are capped. The beat quickens as the field empties.
TEST_F(GameFlowTest, HeartbeatIntervalFollowsTheGravlithCount) {
  struct TCase {
    int32_t Count;
    double Interval;
  };
  const TCase Cases[] = {{1, 0.2136},  {2, 0.2671}, {4, 0.3743}, {6, 0.4814}, {8, 0.5886},
                         {11, 0.7493}, {14, 0.91},  {15, 0.95},  {77, 0.95}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    F.EnterPlaying(1);
    F.W.FBeatTimer = 0.01;
    // The timer goes from 0.01 to -0.02 and restarts at the full interval, not at the interval
    // less 0.02.
    F.Game.UpdateHeartbeat(0.03, Case.Count);  // the overshoot is dropped
    EXPECT_NEAR(F.W.FBeatTimer, Case.Interval, 5e-5) << Case.Count << " Gravliths";
  }
}

TEST_F(GameFlowTest, HeartbeatAlternatesItsPitchAndStandsStillWithoutGravliths) {
  EnterPlaying(1);
  W.FBeatTimer = 0.8;
  Game.UpdateHeartbeat(0.5, 4);
  EXPECT_EQ(W.FBeatTimer, 0.8 - 0.5);
  EXPECT_EQ(Synth.FBeatEnv, 0);
  Game.UpdateHeartbeat(0.5, 4);
  EXPECT_TRUE(W.FBeatToggle);
  EXPECT_EQ(Synth.FBeatEnv, 1);
  EXPECT_EQ(Synth.FBeatFreq, 58);
  // Clears the triggered sound, so that a later envelope of 1 can only come from a new beat.
  SilenceTriggers();
  const double Timer = W.FBeatTimer;
  // With no Gravliths a whole second passes without a beat, and the timer keeps its value, ready
  // for the next level.
  Game.UpdateHeartbeat(1.0, 0);
  EXPECT_EQ(W.FBeatTimer, Timer);
  EXPECT_EQ(Synth.FBeatEnv, 0);
  Game.UpdateHeartbeat(1.0, 4);
  EXPECT_FALSE(W.FBeatToggle);
  EXPECT_EQ(Synth.FBeatEnv, 1);
  EXPECT_EQ(Synth.FBeatFreq, 49);
}

// The two steps add up to exactly 1.8 s, which is already enough. The timer then returns to zero,
// and the layout, kept away from the ship's current position, is that of level 3.
TEST_F(GameFlowTest, NextLevelStartsAfterAnEmptyFieldHasLasted1Point8Seconds) {
  EnterPlaying(2);
  W.FPlayer.Pos = {700, 200};
  Game.UpdateLevelClear(0.9, 0);
  EXPECT_EQ(W.FLevel, 2);
  EXPECT_EQ(W.FLevelClearTimer, 0.9);
  Game.UpdateLevelClear(0.9, 0);
  EXPECT_EQ(W.FLevel, 3);
  EXPECT_EQ(W.FLevelClearTimer, 0);
  ASSERT_EQ(W.FGravliths.size(), 8u);
  for (const TGravlith& G : W.FGravliths) EXPECT_GT(DistSq(G.Pos, W.FPlayer.Pos), 32400);
  EXPECT_NEAR(W.FUFOSpawnTimer, 10.4, 1e-12);
}

// The second argument is the number of Gravliths left. Neither an active saucer nor a remaining
// Gravlith lets the timer run; once both are gone, 1.75 s is still too short and 1.85 s starts
// level 2.
TEST_F(GameFlowTest, LevelClearWaitsForTheSaucerAndForAnEmptyField) {
  EnterPlaying(1);
  PlaceSaucer({500, 300}, false);
  Game.UpdateLevelClear(1.0, 0);
  EXPECT_EQ(W.FLevelClearTimer, 0);
  W.FUFO.Active = false;
  Game.UpdateLevelClear(1.0, 1);
  EXPECT_EQ(W.FLevelClearTimer, 0);
  Game.UpdateLevelClear(1.0, 0);
  Game.UpdateLevelClear(0.75, 0);
  EXPECT_EQ(W.FLevel, 1);
  Game.UpdateLevelClear(0.1, 0);
  EXPECT_EQ(W.FLevel, 2);
}
