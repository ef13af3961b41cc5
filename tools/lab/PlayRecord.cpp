/*
 * Boils a run down to four numbers by comparing each observed world with the one before it, so
 * Observe has to see the frames in order.
 */
#include "tools/lab/PlayRecord.h"

#include <algorithm>

void TPlayRecord::Observe(const TWorld& World) {
  const bool Playing = World.IsPlaying();
  const bool SaucerThere = World.FUFO.Active;
  if (Playing) {
    FGames += !FWasPlaying;
    FDeepestLevel = std::max(FDeepestLevel, World.FLevel);
    FMostShips = std::max(FMostShips, World.FLives);
    // A saucer counts only in the frame it appears; one already there when play starts was noted
    // earlier and stays uncounted.
    FSmallSaucers += SaucerThere && !FSaucerWasThere && World.FUFO.IsSmall;
  }
  FWasPlaying = Playing;
  FSaucerWasThere = SaucerThere;
}

std::string TPlayRecord::Summary() const {
  return "level " + std::to_string(FDeepestLevel) + ", " + std::to_string(FSmallSaucers) + " small saucers, " +
         std::to_string(FMostShips) + " ships at most, " + std::to_string(FGames) + " games";
}
