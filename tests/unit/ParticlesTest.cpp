/*
 * Checks how explosions fill the fixed pool of particles and how particles move, age and end.
 * SpawnExplosion takes free slots in ascending order, marks up to five pieces of ship debris and
 * raises the explosion sound; UpdateParticles then advances the active slots and frees those whose
 * life has run out. Bursts share the one pool in W, so a burst may place fewer particles than it
 * asks for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/unit/GameFixture.h"

namespace {

using ParticlesTest = GameTest;

// An ordinary explosion adds 0.65 to the envelope, which is capped at 1: two in a row would give
// 1.3. The ship's explosion reaches full volume whatever was there before.
TEST_F(ParticlesTest, ExplosionSoundAddsUpToFull) {
  Game.SpawnExplosion({100, 100}, 14, false);
  EXPECT_EQ(Synth.FExplosionEnv, 0.65);
  Game.SpawnExplosion({100, 100}, 14, false);
  EXPECT_EQ(Synth.FExplosionEnv, 1.0);

  Synth.FExplosionEnv = 0.2;
  Game.SpawnExplosion({100, 100}, 24, true);
  EXPECT_EQ(Synth.FExplosionEnv, 1.0);
}

TEST_F(ParticlesTest, DrawsEachParticleInItsOrder) {
  // A copy taken before the burst predicts its draws. Their order is direction, speed, life, angle
  // and spin, and swapping two of them changes the values of the particle.
  TRandom Expected = W.FRandom;
  const TVec2 Centre{300, 200};
  Game.SpawnExplosion(Centre, 3, false);
  for (int I = 0; I < 3; ++I) {
    const TParticle& P = W.FParticles[I];
    const double Direction = 2 * std::numbers::pi * Expected.Random();
    const double Speed = 30 + 160 * Expected.Random();
    const double Life = 0.5 + 0.7 * Expected.Random();
    const double Angle = 2 * std::numbers::pi * Expected.Random();
    const double Spin = 8 * (Expected.Random() - 0.5);
    EXPECT_TRUE(P.Active);
    EXPECT_EQ(P.Pos.X, Centre.X);
    EXPECT_EQ(P.Pos.Y, Centre.Y);
    EXPECT_EQ(P.Vel.X, Speed * std::cos(Direction));
    EXPECT_EQ(P.Vel.Y, Speed * std::sin(Direction));
    EXPECT_EQ(P.MaxLife, Life);
    EXPECT_EQ(P.Life, Life);
    EXPECT_EQ(P.Angle, Angle);
    EXPECT_EQ(P.RotSpeed, Spin);
  }
  EXPECT_FALSE(W.FParticles[3].Active);
  // Exactly five draws per particle placed.
  EXPECT_EQ(W.FRandom.Random(), Expected.Random());
}

TEST_F(ParticlesTest, FillsFreeSlotsInOrderAndMarksShipDebris) {
  struct TCase {
    const char* Name;
    int FreeEvery;  // slot I is free when I % FreeEvery == 0; 0: none free
    int Count;
    bool IsShip;
    int Placed;
    int Debris;
  };
  // With a free slot at each multiple of 27, only 0, 27 and 54 lie within the pool of 80. Three of
  // the 24 particles are placed, all three as debris, and the rest are dropped. The sound does not
  // depend on room: it plays even when no slot is free.
  const TCase Cases[] = {
      {"ship, empty pool", 1, 24, true, 24, 5}, {"failed jump", 1, 22, true, 22, 5},  {"Gravlith", 1, 22, false, 22, 0},
      {"three free slots", 27, 24, true, 3, 3}, {"no free slot", 0, 20, false, 0, 0},
  };
  for (const TCase& Case : Cases) {
    TGameFixture F;
    int Busy = 0;
    for (int I = 0; I < ParticleSlots; ++I) {
      if (Case.FreeEvery > 0 && I % Case.FreeEvery == 0) continue;
      F.W.FParticles[I].Active = true;
      // A position no burst here uses marks the busy slots; one that was overwritten would be
      // missing from the Untouched count.
      F.W.FParticles[I].Pos = {-1, -1};
      ++Busy;
    }
    F.Game.SpawnExplosion({50, 60}, Case.Count, Case.IsShip);

    int Placed = 0, Debris = 0, Untouched = 0;
    for (const TParticle& P : F.W.FParticles) {
      Untouched += P.Pos.X == -1;
      if (!P.Active || P.Pos.X != 50) continue;
      ++Placed;
      Debris += P.IsDebris;
      // Debris come first within a burst.
      EXPECT_EQ(P.IsDebris, Case.IsShip && Placed <= 5) << Case.Name;
    }
    EXPECT_EQ(Placed, Case.Placed) << Case.Name;
    EXPECT_EQ(Debris, Case.Debris) << Case.Name;
    EXPECT_EQ(Untouched, Busy) << Case.Name;  // active particles are never replaced
    EXPECT_EQ(F.Synth.FExplosionEnv, Case.IsShip ? 1.0 : 0.65) << Case.Name;
  }
}

// Three bursts of 24 take slots 0 to 71, which leaves eight for the fourth.
TEST_F(ParticlesTest, ExplosionsOfOneFrameShareThePool) {
  Game.SpawnExplosion({10, 10}, 24, true);
  Game.SpawnExplosion({20, 20}, 24, true);
  Game.SpawnExplosion({30, 30}, 24, true);
  Game.SpawnExplosion({40, 40}, 24, true);
  EXPECT_EQ(CountParticles(), ParticleSlots);
  // The fourth burst got the last eight slots, its first five as debris.
  for (int I = 72; I < 80; ++I) {
    EXPECT_EQ(W.FParticles[I].Pos.X, 40);
    EXPECT_EQ(W.FParticles[I].IsDebris, I < 77);
  }
}

// The particle starts near the right edge and above the top. One step takes it to x = 1025 and y =
// -4.5, and it stays there: unlike a wrapped position, it may lie outside the 1024 by 768 field.
TEST_F(ParticlesTest, StepMovesSpinsAgesWithoutWrapping) {
  TParticle& P = W.FParticles[3];
  P.Active = true;
  P.Pos = {1020, -2};
  P.Vel = {100, -50};
  P.Angle = 1;
  P.RotSpeed = -2;
  P.Life = 0.5;
  P.MaxLife = 0.5;
  Game.UpdateParticles(0.05);
  EXPECT_TRUE(P.Active);
  EXPECT_EQ(P.Pos.X, 1020 + 100 * 0.05);
  EXPECT_EQ(P.Pos.Y, -2 - 50 * 0.05);
  EXPECT_EQ(P.Angle, 1 - 2 * 0.05);
  EXPECT_EQ(P.Life, 0.5 - 0.05);
  EXPECT_EQ(P.MaxLife, 0.5);
  EXPECT_EQ(P.Vel.X, 100);  // no drag
}

TEST_F(ParticlesTest, ParticleEndsWhenLifeIsNoLongerPositive) {
  struct TCase {
    double Life;
    bool Survives;
  };
  // Life is reduced first and tested afterwards. A step of 0.02 leaves 0.0001 of the first life,
  // which survives, and exactly zero of the second, which ends.
  const TCase Cases[] = {{0.0201, true}, {0.02, false}, {0.01, false}};
  for (const TCase& Case : Cases) {
    TGameFixture F;
    TParticle& P = F.W.FParticles[0];
    P.Active = true;
    P.Life = Case.Life;
    F.Game.UpdateParticles(0.02);
    EXPECT_EQ(P.Active, Case.Survives) << Case.Life;
  }
}

}  // namespace
