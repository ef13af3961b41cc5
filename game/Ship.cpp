/*
 * Flies the player's ship for one frame and holds the actions that start from it: firing, the
 * hyperspace jump and the loss of a ship. UpdateShip turns the key flags into motion, then into at
 * most one shot and one jump per key press. FireBullet also serves the saucer, and both sides
 * share one fixed pool of shots. DestroyShip is the common end for failed jumps and collisions;
 * the respawn timer it sets is run down by UpdateDestroyedShip.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Synth.h"
#include "game/Game.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Thrust = 340;  // px/s²
constexpr double DragPerSecond = 0.65;
constexpr double ShotLife = 1.05;
constexpr double SaucerShotSpeed = 380;
constexpr double HyperspaceFailChance = 0.15;
// A jump lands at least this far inside every edge.
constexpr double HyperspaceMargin = 60;
// With a playfield 1024 wide this is 904, so a jump lands at X from 60 up to just under 964.
constexpr double HyperspaceWidth = PlayfieldWidth - 2 * HyperspaceMargin;
constexpr double HyperspaceHeight = PlayfieldHeight - 2 * HyperspaceMargin;
constexpr double RespawnDelay = 2.0;
constexpr int32_t FailedJumpParticles = 22;

}  // namespace

void TGame::UpdateShip(double Dt) {
  TPlayer& P = W.FPlayer;
  if (P.InvulnTimer > 0) P.InvulnTimer -= Dt;
  // Turning comes before thrust, so the thrust of this frame already follows the new heading.
  if (W.FKeyLeft) P.Angle -= ShipRotationRate * Dt;
  if (W.FKeyRight) P.Angle += ShipRotationRate * Dt;
  P.Thrusting = W.FKeyUp;
  if (W.FKeyUp) {
    P.Vel.X += std::cos(P.Angle) * Thrust * Dt;
    P.Vel.Y += std::sin(P.Angle) * Thrust * Dt;
  }
  // Frame-rate independent: 65 % of the velocity is left after one second.
  const double Drag = std::pow(DragPerSecond, Dt);
  P.Vel.X *= Drag;
  P.Vel.Y *= Drag;
  P.Pos.X += P.Vel.X * Dt;
  P.Pos.Y += P.Vel.Y * Dt;
  WrapPosition(P.Pos);

  // Each press is acted on once, whether or not the shot or jump happens.
  if (!W.FKeyFire) {
    W.FFireLock = false;
  } else if (!W.FFireLock) {
    W.FFireLock = true;
    FireBullet(false);
  }
  // Handled after the fire key: when both are pressed in one frame, the shot leaves from the place
  // the ship jumps away from.
  if (!W.FKeyHyper) {
    W.FHyperLock = false;
  } else if (!W.FHyperLock) {
    W.FHyperLock = true;
    Hyperspace();
  }
}

void TGame::FireBullet(bool FromUFO) {
  if (!FromUFO) {
    // Only the ship's own active shots count against its limit, though saucer shots can still use
    // up the free slots.
    const auto ShipShots = std::count_if(W.FBullets.begin(), W.FBullets.end(),
                                         [](const TBullet& Shot) { return Shot.Active && !Shot.FromUFO; });
    if (ShipShots >= ShipShotLimit) return;
  }
  const auto Free =
      std::find_if(W.FBullets.begin(), W.FBullets.end(), [](const TBullet& Shot) { return !Shot.Active; });
  // With the pool full the shot is dropped without a sound or a random draw.
  if (Free == W.FBullets.end()) return;
  TBullet& Shot = *Free;
  Shot.Active = true;
  Shot.FromUFO = FromUFO;
  Shot.Life = ShotLife;
  if (!FromUFO) {
    const TPlayer& P = W.FPlayer;
    const TVec2 Heading{std::cos(P.Angle), std::sin(P.Angle)};
    // Not wrapped here: the shot step of this frame wraps it.
    Shot.Pos = {P.Pos.X + ShotLaunchAhead * Heading.X, P.Pos.Y + ShotLaunchAhead * Heading.Y};
    Shot.Vel = {ShipShotSpeed * Heading.X + ShipVelocityShare * P.Vel.X,
                ShipShotSpeed * Heading.Y + ShipVelocityShare * P.Vel.Y};
    FSynth.TriggerShipLaser();
    return;
  }
  const TUFO& U = W.FUFO;
  Shot.Pos = U.Pos;
  // Drawn before the choice of aim, so aimed and unaimed shots each use one number of the random
  // sequence.
  const double R = W.Random();
  double Direction;
  if (U.IsSmall && W.FPlayer.Alive) {
    // The full width of the aiming error in radians, half to either side: 0.29 at level 2,
    // narrowing to 0.08 from level 9 on.
    const double Spread = std::max(0.35 - 0.03 * W.FLevel, 0.08);
    Direction = std::atan2(W.FPlayer.Pos.Y - U.Pos.Y, W.FPlayer.Pos.X - U.Pos.X) + (R - 0.5) * Spread;
  } else {
    Direction = 2 * Pi * R;
  }
  Shot.Vel = {SaucerShotSpeed * std::cos(Direction), SaucerShotSpeed * std::sin(Direction)};
  FSynth.TriggerSaucerLaser();
}

void TGame::Hyperspace() {
  TPlayer& P = W.FPlayer;
  if (!P.Alive || W.FHyperspaceCooldown > 0) return;
  // Set before the outcome is known, so a failed jump starts the cooldown too.
  W.FHyperspaceCooldown = HyperspaceCooldown;
  P.Pos.X = HyperspaceMargin + HyperspaceWidth * W.Random();
  P.Pos.Y = HyperspaceMargin + HyperspaceHeight * W.Random();
  P.Vel = {0, 0};
  // Tested after the move, so the wreckage appears at the landing point.
  if (W.Random() < HyperspaceFailChance) DestroyShip(FailedJumpParticles);
}

// Takes a life on every call without looking at Alive, so callers must test that first.
// UpdateGravliths does so for each Gravlith, and two overlapping ones cost one ship.
void TGame::DestroyShip(int32_t ParticleCount) {
  W.FPlayer.Alive = false;
  W.FPlayer.RespawnTimer = RespawnDelay;
  --W.FLives;
  SpawnExplosion(W.FPlayer.Pos, ParticleCount, true);
}
