#include "game/Game.h"

// Placeholder bodies until the ship lands.
void TGame::UpdateShip(double) {}
void TGame::FireBullet(bool) {}
void TGame::Hyperspace() {}
void TGame::DestroyShip(int32_t) {}
