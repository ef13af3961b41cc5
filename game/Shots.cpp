/*
 * Moves the active shots and settles what they hit. UpdateShots advances, wraps and ages a shot,
 * then tests it against the Gravliths and after them against the saucer or the ship, depending on
 * who fired it. A hit clears Shot.Active, which stops the later tests, so one shot destroys at
 * most one target.
 */
#include "game/Game.h"

namespace {

constexpr double SaucerShotShipDistSq = SaucerShotShipReach * SaucerShotShipReach;

constexpr int32_t SaucerExplosionParticles = 20;

// Points for what the ship shoots down: the smaller, the more.
constexpr int32_t SmallGravlithPoints = 100;
constexpr int32_t MediumGravlithPoints = 50;
constexpr int32_t LargeGravlithPoints = 20;
constexpr int32_t SmallSaucerPoints = 1000;
constexpr int32_t LargeSaucerPoints = 200;

int32_t GravlithPoints(int32_t SizeLevel) {
  switch (SizeLevel) {
    case SmallGravlith: return SmallGravlithPoints;
    case MediumGravlith: return MediumGravlithPoints;
    default: return LargeGravlithPoints;
  }
}

// Comparing squares saves the root; a distance of exactly Reach is a miss.
bool IsWithin(const TVec2& A, const TVec2& B, double Reach) { return DistSq(A, B) < Reach * Reach; }

}  // namespace

void TGame::UpdateShots(double Dt) {
  for (TBullet& Shot : W.FBullets) {
    if (!Shot.Active) continue;
    Shot.Pos.X += Shot.Vel.X * Dt;
    Shot.Pos.Y += Shot.Vel.Y * Dt;
    WrapPosition(Shot.Pos);
    Shot.Life -= Dt;
    // A shot in its last frame hits nothing.
    if (Shot.Life <= 0) {
      Shot.Active = false;
      continue;
    }
    HitGravlith(Shot);
    if (Shot.Active && !Shot.FromUFO) HitSaucer(Shot);
    if (Shot.Active && Shot.FromUFO) HitShip(Shot);
  }
}

void TGame::HitGravlith(TBullet& Shot) {
  // The length is read afresh: splits by earlier shots of this frame count.
  for (size_t I = 0; I < W.FGravliths.size(); ++I) {
    TGravlith& Target = W.FGravliths[I];
    if (!Target.Active || !IsWithin(Shot.Pos, Target.Pos, Target.Radius + ShotGravlithMargin)) continue;
    Shot.Active = false;
    Target.Active = false;
    // Copies: appending the children may move the array.
    const TVec2 Pos = Target.Pos;
    const int32_t SizeLevel = Target.SizeLevel;
    // Bigger Gravliths burst into more particles: 14, 18 and 22 for size levels 1, 2 and 3.
    SpawnExplosion(Pos, 4 * SizeLevel + 10, false);
    if (!Shot.FromUFO) AddScore(GravlithPoints(SizeLevel));
    if (SizeLevel > SmallGravlith) {
      // Target may dangle from here on. Both children start at the same point and part because
      // SpawnGravlith draws a direction and speed for each; the return keeps this shot from
      // hitting them.
      SpawnGravlith(Pos, SizeLevel - 1);
      SpawnGravlith(Pos, SizeLevel - 1);
    }
    return;
  }
}

void TGame::HitSaucer(TBullet& Shot) {
  TUFO& Saucer = W.FUFO;
  if (!Saucer.Active || !IsWithin(Shot.Pos, Saucer.Pos, Saucer.Radius + ShotSaucerMargin)) return;
  Shot.Active = false;
  Saucer.Active = false;
  // The delay is 12 seconds at level 1 and shrinks by one a level down to 6 from level 7 on.
  W.FUFOSpawnTimer = NextSaucerDelay();
  SpawnExplosion(Saucer.Pos, SaucerExplosionParticles, false);
  AddScore(Saucer.IsSmall ? SmallSaucerPoints : LargeSaucerPoints);
}

void TGame::HitShip(TBullet& Shot) {
  const TPlayer& Ship = W.FPlayer;
  // A protected ship does not absorb the shot, which stays active and flies on.
  if (!Ship.Alive || Ship.InvulnTimer > 0 || DistSq(Shot.Pos, Ship.Pos) >= SaucerShotShipDistSq) return;
  Shot.Active = false;
  DestroyShip(ShipCollisionParticles);
}
