#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "audio/Synth.h"
#include "game/Game.h"
#include "game/World.h"

// A world, its synthesizer and the game on them, with a seeded random source
// and helpers that put the world into a state directly. Plain, so a table of
// cases can make a fresh one per case; GameTest wraps it for TEST_F.
struct TGameFixture {
  static constexpr double Pi = 3.14159265358979323846;
  static constexpr TVec2 Centre{512, 384};

  explicit TGameFixture(uint64_t Seed = 1) { W.FRandom.Seed(Seed); }

  TWorld W;
  TSynth Synth{SynthFlagsOf(W)};
  TGame Game{W, Synth};

  // The title screen as the main window leaves it: both mode flags set,
  // level 0, no ship, the high score at 10000. Lays out nothing.
  void EnterAttract() {
    W.FAttractMode = true;
    W.FGameOver = true;
    W.FHighScore = 10000;
  }

  // A game in progress at the given level without any random draw: three
  // ships, score 0, an unprotected ship at the centre pointing up, no
  // Gravliths, no shots, no particles, no saucer, and saucer and heartbeat
  // timers far away, so that only what a test adds takes part.
  void EnterPlaying(int32_t Level = 1) {
    W.FAttractMode = false;
    W.FGameOver = false;
    W.FScore = 0;
    W.FHighScore = 10000;
    W.FNextExtraLife = 10000;
    W.FLives = 3;
    W.FLevel = Level;
    W.FGravliths.clear();
    for (TBullet& Shot : W.FBullets) Shot.Active = false;
    for (TParticle& Particle : W.FParticles) Particle.Active = false;
    W.FUFO.Active = false;
    W.FUFOSpawnTimer = 1000;
    W.FBeatTimer = 1000;
    W.FLevelClearTimer = 0;
    W.FPlayer.Alive = true;
    W.FPlayer.Pos = Centre;
    W.FPlayer.Vel = {};
    W.FPlayer.Angle = -Pi / 2;
    W.FPlayer.InvulnTimer = 0;
    W.FPlayer.RespawnTimer = 0;
    W.FPlayer.Thrusting = false;
  }

  // Appends an active Gravlith of the given size class with its radius, at
  // rest unless a velocity is given, without spin.
  TGravlith& AddGravlith(TVec2 Pos, int32_t SizeLevel, TVec2 Vel = {}) {
    static constexpr double Radii[] = {0, 13, 24, 44};
    TGravlith G;
    G.Active = true;
    G.Pos = Pos;
    G.Vel = Vel;
    G.SizeLevel = SizeLevel;
    G.Radius = Radii[SizeLevel];
    W.FGravliths.push_back(G);
    return W.FGravliths.back();
  }

  // Puts a shot into the given slot.
  TBullet& AddShot(int Slot, TVec2 Pos, TVec2 Vel, bool FromUFO, double Life = 1.05) {
    TBullet& Shot = W.FBullets[Slot];
    Shot.Active = true;
    Shot.Pos = Pos;
    Shot.Vel = Vel;
    Shot.Life = Life;
    Shot.FromUFO = FromUFO;
    return Shot;
  }

  // An active saucer of the given kind; its timers are far away unless set.
  TUFO& PlaceSaucer(TVec2 Pos, bool IsSmall, TVec2 Vel = {}) {
    TUFO& U = W.FUFO;
    U.Active = true;
    U.IsSmall = IsSmall;
    U.Pos = Pos;
    U.Vel = Vel;
    U.Radius = IsSmall ? 13 : 24;
    U.ShootTimer = 1000;
    U.DirChangeTimer = 1000;
    return U;
  }

  void SetKeys(bool Left, bool Right, bool Up, bool Fire, bool Hyper) {
    W.FKeyLeft = Left;
    W.FKeyRight = Right;
    W.FKeyUp = Up;
    W.FKeyFire = Fire;
    W.FKeyHyper = Hyper;
  }
  void ReleaseKeys() { SetKeys(false, false, false, false, false); }

  // Runs the given number of frames of Dt each.
  void Frames(int Count, double Dt) {
    for (int I = 0; I < Count; ++I) Game.UpdateGame(Dt);
  }

  int CountActiveGravliths() const {
    int N = 0;
    for (const TGravlith& G : W.FGravliths) N += G.Active;
    return N;
  }
  int CountShots(bool FromUFO) const {
    int N = 0;
    for (const TBullet& Shot : W.FBullets) N += Shot.Active && Shot.FromUFO == FromUFO;
    return N;
  }
  int CountParticles() const {
    int N = 0;
    for (const TParticle& Particle : W.FParticles) N += Particle.Active;
    return N;
  }

  // Clears the voice fields the triggers write, to see which trigger ran next.
  void SilenceTriggers() {
    Synth.FLaserEnv = Synth.FUFOLaserEnv = Synth.FExplosionEnv = Synth.FBeatEnv = 0;
    Synth.FLaserFreq = Synth.FUFOLaserFreq = Synth.FBeatFreq = 0;
  }
};

class GameTest : public ::testing::Test, public TGameFixture {};
