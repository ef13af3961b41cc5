#include "game/Game.h"

// Placeholder body until the saucer lands.
void TGame::UpdateSaucer(double, int32_t) {}
