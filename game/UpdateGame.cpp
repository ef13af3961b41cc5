#include "game/Game.h"

namespace {

constexpr double ShipHitMargin = 10;  // added to a Gravlith's radius
constexpr int32_t CollisionParticles = 24;

}  // namespace

void TGame::UpdateGame(double Dt) {
  if (W.FHyperspaceCooldown > 0) W.FHyperspaceCooldown -= Dt;

  const bool Playing = W.IsPlaying();
  if (!Playing) {
    if (!W.FKeyFire) W.FFireLock = false;
  } else if (W.FPlayer.Alive) {
    UpdateShip(Dt);
  } else {
    UpdateDestroyedShip(Dt);
  }

  // Taken before the shots destroy anything; the later steps share it.
  const int32_t GravlithCount = UpdateGravliths(Dt);
  if (Playing) {
    UpdateHeartbeat(Dt, GravlithCount);
    UpdateSaucer(Dt, GravlithCount);
  }
  UpdateShots(Dt);
  UpdateParticles(Dt);
  if (Playing) UpdateLevelClear(Dt, GravlithCount);
}

int32_t TGame::UpdateGravliths(double Dt) {
  int32_t Count = 0;
  // Nothing is appended during this step, so the references stay valid.
  for (TGravlith& G : W.FGravliths) {
    if (!G.Active) continue;
    ++Count;
    G.Pos.X += G.Vel.X * Dt;
    G.Pos.Y += G.Vel.Y * Dt;
    G.Angle += G.RotSpeed * Dt;
    WrapPosition(G.Pos);
    const TPlayer& P = W.FPlayer;
    if (!W.FAttractMode && P.Alive && P.InvulnTimer <= 0) {
      const double HitDistance = G.Radius + ShipHitMargin;
      if (DistSq(P.Pos, G.Pos) < HitDistance * HitDistance) DestroyShip(CollisionParticles);
    }
  }
  return Count;
}
