#include "game/Game.h"

// Placeholder bodies until the game flow lands.
void TGame::StartNewGame() {}
void TGame::StartLevel(int32_t) {}
void TGame::SpawnGravlith(TVec2, int32_t) {}
void TGame::AddScore(int32_t) {}
bool TGame::IsSpawnAreaClear() const { return true; }
void TGame::UpdateDestroyedShip(double) {}
void TGame::UpdateHeartbeat(double, int32_t) {}
void TGame::UpdateLevelClear(double, int32_t) {}
