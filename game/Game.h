#pragma once
#include <cstdint>

#include "game/World.h"

class TSynth;

// Particles of a ship lost in a collision (Gravlith, saucer, saucer shot).
constexpr int32_t ShipCollisionParticles = 24;

// The simulation: one step of the world per frame, and the rules of the game
// around it. Works on a world it does not own and raises sounds only through
// the synthesizer's triggers.
class TGame {
public:
  TGame(TWorld& World, TSynth& Synth) : W(World), FSynth(Synth) {}

  // Game flow.
  void StartNewGame();
  void StartLevel(int32_t Level);
  void SpawnGravlith(TVec2 Pos, int32_t SizeLevel);
  void AddScore(int32_t Points);
  bool IsSpawnAreaClear() const;

  // One frame: the eight steps in their order.
  void UpdateGame(double Dt);

  void FireBullet(bool FromUFO);
  void Hyperspace();
  // The ship destruction: not alive, respawn delay, one life less, explosion.
  void DestroyShip(int32_t ParticleCount);
  void SpawnExplosion(TVec2 Pos, int32_t Count, bool IsShip);

  // The steps of a frame; the Gravlith step returns the frame's Gravlith count.
  void UpdateShip(double Dt);
  void UpdateDestroyedShip(double Dt);
  int32_t UpdateGravliths(double Dt);
  void UpdateHeartbeat(double Dt, int32_t GravlithCount);
  void UpdateSaucer(double Dt, int32_t GravlithCount);
  void UpdateShots(double Dt);
  void UpdateParticles(double Dt);
  void UpdateLevelClear(double Dt, int32_t GravlithCount);

private:
  // Hits of one shot, in the order the shot step tests them.
  void HitGravlith(TBullet& Shot);
  void HitSaucer(TBullet& Shot);
  void HitShip(TBullet& Shot);
  // The saucer: its entry, one frame of flight, the delay after it leaves.
  void EnterSaucer();
  void FlySaucer(double Dt);
  double NextSaucerDelay() const;

  // The start and respawn pose at the centre, alive, with this protection.
  void PlaceShipAtCentre(double Protection);

  TWorld& W;
  TSynth& FSynth;
};
