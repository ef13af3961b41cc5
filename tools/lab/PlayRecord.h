#pragma once
#include <string>

#include "game/World.h"

// How far a run's play went, from the world after each frame: the deepest
// level, the small saucers met, the most ships held at once, the games begun.
class TPlayRecord {
public:
  void Observe(const TWorld& World);
  // One line: "level 9, 14 small saucers, 6 ships at most, 3 games".
  std::string Summary() const;

private:
  int FDeepestLevel = 0;
  int FSmallSaucers = 0;
  int FMostShips = 0;
  int FGames = 0;
  bool FWasPlaying = false;
  bool FSaucerWasThere = false;
};
