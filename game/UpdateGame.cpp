#include "game/Game.h"

void TGame::UpdateGame(double Dt) {
  if (W.FHyperspaceCooldown > 0) W.FHyperspaceCooldown -= Dt;

  if (!W.IsPlaying()) {
    if (!W.FKeyFire) W.FFireLock = false;
  } else if (W.FPlayer.Alive) {
    UpdateShip(Dt);
  } else {
    UpdateDestroyedShip(Dt);
  }

  // Taken before the shots destroy anything; the later steps share it. The
  // game may have ended above, so each gated step looks at the mode itself.
  const int32_t GravlithCount = UpdateGravliths(Dt);
  if (W.IsPlaying()) UpdateHeartbeat(Dt, GravlithCount);
  if (W.IsPlaying()) UpdateSaucer(Dt, GravlithCount);
  UpdateShots(Dt);
  UpdateParticles(Dt);
  if (W.IsPlaying()) UpdateLevelClear(Dt, GravlithCount);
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
      if (DistSq(P.Pos, G.Pos) < HitDistance * HitDistance) DestroyShip(ShipCollisionParticles);
    }
  }
  return Count;
}
