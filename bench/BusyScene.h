#pragma once
#include <numbers>

#include "game/World.h"

// The fullest scene a level can hold: 44 small Gravliths, the large saucer,
// the ship with its flame, all 16 shots, all 80 particles of which five are
// debris, a six-digit score, five lives and the game-over overlay with its
// prompt lit.
inline TWorld BusySceneWorld() {
  TWorld W;
  W.FAttractMode = false;
  W.FGameOver = true;
  W.FGameTime = 100.52;  // flame and prompt both in their lit phase
  W.FScore = 123450;
  W.FHighScore = 123450;
  W.FLevel = 11;
  W.FLives = 5;
  for (int I = 0; I < 44; ++I) {
    TGravlith G;
    G.Active = true;
    G.Pos = {46.3 + 88 * (I % 11), 120.7 + 160 * (I / 11)};
    G.Angle = 0.37 * I;
    G.Radius = 13;
    G.SizeLevel = SmallGravlith;
    G.ShapeType = I % 4;
    W.FGravliths.push_back(G);
  }
  W.FUFO.Active = true;
  W.FUFO.Pos = {820.4, 610.2};
  W.FUFO.Radius = 24;
  W.FPlayer.Alive = true;
  W.FPlayer.Thrusting = true;
  W.FPlayer.Pos = PlayfieldCentre;
  W.FPlayer.Angle = -std::numbers::pi / 2 + 0.3;
  for (int I = 0; I < BulletSlots; ++I)
    W.FBullets[static_cast<size_t>(I)] = {true, {60.5 + 57 * I, 700.25 - 31 * I}, {}, 1, I % 4 == 0};
  for (int I = 0; I < ParticleSlots; ++I)
    W.FParticles[static_cast<size_t>(I)] = {
        true, {300.2 + 5.5 * I, 450.7 + 2.25 * (I % 13)}, {}, 0.2 + 0.01 * I, 1.1, I < 5, 0.41 * I, 0};
  return W;
}
