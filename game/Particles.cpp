#include "game/Game.h"

// Placeholder bodies until the particles land.
void TGame::SpawnExplosion(TVec2, int32_t, bool) {}
void TGame::UpdateParticles(double) {}
