#include <algorithm>

#include "game/Game.h"

namespace {

constexpr double SmallRadius = 13;
constexpr double LargeRadius = 24;
constexpr double SmallSpeed = 165;
constexpr double LargeSpeed = 115;
constexpr double SmallShotInterval = 0.95;
constexpr double LargeShotInterval = 1.35;
constexpr int32_t SmallSaucerScore = 10000;  // from here on every saucer is small
constexpr double SmallSaucerChance = 0.45;   // below that score, from level 2 on

// It enters this far inside the left or the right edge, at a height at least
// EntryMargin from the top and the bottom.
constexpr double EntryInset = 10;
constexpr double EntryMargin = 80;
constexpr double EntryHeightRange = PlayfieldHeight - 2 * EntryMargin;
constexpr double FirstShotDelay = 1.1;
constexpr double FirstTurnDelay = 1.5;

// It wraps vertically within this band and leaves this far beyond either edge.
constexpr double BandTop = 40;
constexpr double BandBottom = PlayfieldHeight - BandTop;
constexpr double LeaveMargin = 40;
constexpr double LeaveLeft = -LeaveMargin;
constexpr double LeaveRight = PlayfieldWidth + LeaveMargin;

constexpr double DelayAfterRam = 12;
constexpr int32_t RamExplosionParticles = 18;

constexpr double VerticalSpeeds[] = {-95, 95, 0};

}  // namespace

void TGame::UpdateSaucer(double Dt, int32_t GravlithCount) {
  if (W.FUFO.Active) {
    FlySaucer(Dt);
    return;
  }
  W.FUFOSpawnTimer -= Dt;
  // Between levels the delay keeps running below zero until a Gravlith is there.
  if (W.FUFOSpawnTimer <= 0 && GravlithCount > 0) EnterSaucer();
}

void TGame::EnterSaucer() {
  TUFO& Saucer = W.FUFO;
  Saucer.Active = true;
  // The kind's draw is made only where it decides something.
  bool IsSmall = true;
  if (W.FScore < SmallSaucerScore) IsSmall = W.FLevel >= 2 && W.Random() < SmallSaucerChance;
  Saucer.IsSmall = IsSmall;
  Saucer.Radius = IsSmall ? SmallRadius : LargeRadius;
  const double Speed = IsSmall ? SmallSpeed : LargeSpeed;
  if (W.Random() < 0.5) {
    Saucer.Pos.X = EntryInset;
    Saucer.Vel.X = Speed;
  } else {
    Saucer.Pos.X = PlayfieldWidth - EntryInset;
    Saucer.Vel.X = -Speed;
  }
  Saucer.Pos.Y = EntryMargin + EntryHeightRange * W.Random();
  Saucer.Vel.Y = 0;
  Saucer.ShootTimer = FirstShotDelay;
  Saucer.DirChangeTimer = FirstTurnDelay;
}

void TGame::FlySaucer(double Dt) {
  TUFO& Saucer = W.FUFO;
  Saucer.Pos.X += Saucer.Vel.X * Dt;
  Saucer.Pos.Y += Saucer.Vel.Y * Dt;
  if (Saucer.Pos.Y < BandTop) Saucer.Pos.Y = BandBottom;
  if (Saucer.Pos.Y > BandBottom) Saucer.Pos.Y = BandTop;

  Saucer.DirChangeTimer -= Dt;
  if (Saucer.DirChangeTimer <= 0) {
    Saucer.DirChangeTimer = 1 + 1.5 * W.Random();
    Saucer.Vel.Y = VerticalSpeeds[W.Random(3)];
  }

  // A fresh interval each shot; the overshoot is dropped.
  Saucer.ShootTimer -= Dt;
  if (Saucer.ShootTimer <= 0) {
    Saucer.ShootTimer = Saucer.IsSmall ? SmallShotInterval : LargeShotInterval;
    FireBullet(true);
  }

  const TPlayer& Ship = W.FPlayer;
  const double RamReach = Saucer.Radius + RamMargin;
  if (Ship.Alive && Ship.InvulnTimer <= 0 && DistSq(Ship.Pos, Saucer.Pos) < RamReach * RamReach) {
    Saucer.Active = false;
    W.FUFOSpawnTimer = DelayAfterRam;
    SpawnExplosion(Saucer.Pos, RamExplosionParticles, false);
    DestroyShip(ShipCollisionParticles);
    return;
  }

  if (Saucer.Pos.X < LeaveLeft || Saucer.Pos.X > LeaveRight) {
    Saucer.Active = false;
    W.FUFOSpawnTimer = NextSaucerDelay();
  }
}

double TGame::NextSaucerDelay() const { return std::max(13.0 - W.FLevel, 6.0); }
