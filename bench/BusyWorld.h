#pragma once
#include <cstddef>

#include "audio/Synth.h"
#include "game/Game.h"
#include "game/World.h"

// The busiest frame a level can give, reached through the game's own rules:
// a full level of 11 large Gravliths shot down to their 44 small pieces (77
// entries, 44 active), a small saucer crossing, all 16 shot slots in flight,
// all 80 particles alive (the first five the debris of a lost ship), the
// unprotected ship turning, thrusting and firing, a heartbeat due, a six-digit
// score and five ships. The time puts the flame in its lit phase.
inline void PrepareBusyWorld(TWorld& W, TGame& Game) {
  W.FRandom.Seed(1);
  W.FHighScore = StartingHighScore;
  W.FFireLock = true;
  Game.StartNewGame();
  W.FLevel = 7;
  Game.StartLevel(W.FLevel);
  for (size_t I = 0; I < W.FGravliths.size(); ++I) {
    const TGravlith G = W.FGravliths[I];
    if (G.SizeLevel == SmallGravlith) continue;
    W.FGravliths[I].Active = false;
    Game.SpawnGravlith(G.Pos, G.SizeLevel - 1);
    Game.SpawnGravlith(G.Pos, G.SizeLevel - 1);
  }

  TUFO& U = W.FUFO;
  U.Active = true;
  U.IsSmall = true;
  U.Radius = 13;
  U.Pos = {300, 200};
  U.Vel = {165, 95};
  U.ShootTimer = 0.5;
  U.DirChangeTimer = 0.7;

  // Shots far from every Gravlith scan the whole array; a few ship shots and
  // the rest the saucer's.
  for (int I = 0; I < BulletSlots; ++I) {
    TBullet& Shot = W.FBullets[static_cast<size_t>(I)];
    Shot.Active = true;
    Shot.FromUFO = I >= 4;
    Shot.Pos = {20.0 + 61 * I, 740};
    Shot.Vel = {0, 1};
    Shot.Life = 0.9;
  }
  Game.SpawnExplosion({600, 500}, ShipCollisionParticles, true);
  while (true) {
    int Free = 0;
    for (const TParticle& Particle : W.FParticles) Free += !Particle.Active;
    if (Free == 0) break;
    Game.SpawnExplosion({600, 500}, 24, false);
  }

  W.FScore = 123450;
  W.FHighScore = 123450;
  W.FNextExtraLife = 130000;
  W.FLives = 5;
  W.FGameTime = 100.52;
  W.FPlayer.Thrusting = true;
  W.FPlayer.InvulnTimer = 0;
  W.FKeyLeft = true;
  W.FKeyUp = true;
  W.FKeyFire = true;
  W.FFireLock = false;
  W.FBeatTimer = 0.001;
  W.FUFOSpawnTimer = 6;
}

// The fullest picture: the busiest frame with the game-over screen drawn over
// it, its prompt lit.
inline TWorld BusySceneWorld() {
  TWorld W;
  TSynth Synth(SynthFlagsOf(W));
  TGame Game(W, Synth);
  PrepareBusyWorld(W, Game);
  W.FGameOver = true;
  return W;
}
