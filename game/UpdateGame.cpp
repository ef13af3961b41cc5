#include "game/Game.h"

// Placeholder bodies until the frame update lands.
void TGame::UpdateGame(double) {}
int32_t TGame::UpdateGravliths(double) { return 0; }
