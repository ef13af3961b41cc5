#include "game/Game.h"

// Placeholder body until the shots land.
void TGame::UpdateShots(double) {}
