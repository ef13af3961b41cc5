#include <cmath>
#include <numbers>

#include "audio/Synth.h"
#include "game/Game.h"

namespace {

// A ship explosion's first particles are wreckage: spinning line segments.
constexpr int32_t DebrisPerShipExplosion = 5;

}  // namespace

void TGame::SpawnExplosion(TVec2 Pos, int32_t Count, bool IsShip) {
  // Heard even when no particle fits.
  FSynth.TriggerExplosion(IsShip);

  int32_t Placed = 0;
  for (TParticle& P : W.FParticles) {
    if (Placed >= Count) break;
    if (P.Active) continue;
    // Draw order: direction, speed, lifetime, angle, spin.
    const double Direction = 2 * std::numbers::pi * W.Random();
    const double Speed = 30 + 160 * W.Random();
    P.Pos = Pos;
    P.Vel = {Speed * std::cos(Direction), Speed * std::sin(Direction)};
    P.MaxLife = 0.5 + 0.7 * W.Random();
    P.Life = P.MaxLife;
    P.IsDebris = IsShip && Placed < DebrisPerShipExplosion;
    P.Angle = 2 * std::numbers::pi * W.Random();
    P.RotSpeed = 8 * (W.Random() - 0.5);
    P.Active = true;
    ++Placed;
  }
}

void TGame::UpdateParticles(double Dt) {
  // No wrap, no drag, no collisions: particles only fly, spin and fade.
  for (TParticle& P : W.FParticles) {
    if (!P.Active) continue;
    P.Pos.X += P.Vel.X * Dt;
    P.Pos.Y += P.Vel.Y * Dt;
    P.Angle += P.RotSpeed * Dt;
    P.Life -= Dt;
    if (P.Life <= 0) P.Active = false;
  }
}
