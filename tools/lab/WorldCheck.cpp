/*
 * Tests a world rule by rule and returns the text of the first one broken: score and mode rules,
 * then limits on shots and Gravlith entries, then finite numbers, then positions. It only reads
 * the world, so it can run after any frame without changing the run.
 */
#include "tools/lab/WorldCheck.h"

#include <algorithm>
#include <cmath>

#include "tools/lab/Numbers.h"

namespace {

// The far edges are outside: X may be 0 but not PlayfieldWidth. NaN fails these comparisons and so
// counts as outside.
bool Inside(const TVec2& P) { return P.X >= 0 && P.X < PlayfieldWidth && P.Y >= 0 && P.Y < PlayfieldHeight; }

std::string Where(const char* What, const TVec2& P) {
  return std::string(What) + " outside the playfield at (" + FormatDouble(P.X) + ", " + FormatDouble(P.Y) + ")";
}

// Every Double of the world, with a name for the message.
std::string FirstNonFinite(const TWorld& W) {
  const auto Bad = [](double V) { return !std::isfinite(V); };
  const auto BadVec = [&](const TVec2& V) { return Bad(V.X) || Bad(V.Y); };
  if (Bad(W.FGameTime) || Bad(W.FLevelClearTimer) || Bad(W.FUFOSpawnTimer) || Bad(W.FHyperspaceCooldown) ||
      Bad(W.FBeatTimer))
    return "a world timer";
  const TPlayer& S = W.FPlayer;
  if (BadVec(S.Pos) || BadVec(S.Vel) || Bad(S.Angle) || Bad(S.InvulnTimer) || Bad(S.RespawnTimer)) return "the ship";
  const TUFO& U = W.FUFO;
  if (BadVec(U.Pos) || BadVec(U.Vel) || Bad(U.Radius) || Bad(U.ShootTimer) || Bad(U.DirChangeTimer))
    return "the saucer";
  // Inactive entries are tested here as well, so even a slot no longer in use has to hold finite
  // values.
  for (const TGravlith& G : W.FGravliths)
    if (BadVec(G.Pos) || BadVec(G.Vel) || Bad(G.Angle) || Bad(G.RotSpeed) || Bad(G.Radius)) return "a Gravlith";
  for (const TBullet& B : W.FBullets)
    if (BadVec(B.Pos) || BadVec(B.Vel) || Bad(B.Life)) return "a shot";
  for (const TParticle& P : W.FParticles)
    if (BadVec(P.Pos) || BadVec(P.Vel) || Bad(P.Life) || Bad(P.MaxLife) || Bad(P.Angle) || Bad(P.RotSpeed))
      return "a particle";
  return {};
}

}  // namespace

std::string CheckWorld(const TWorld& W) {
  if (W.FLives < 0) return "lives are negative: " + std::to_string(W.FLives);
  if (W.FAttractMode && !W.FGameOver) return "attract mode without game over";
  if (W.FHighScore < StartingHighScore)
    return "high score below " + std::to_string(StartingHighScore) + ": " + std::to_string(W.FHighScore);
  // The high score has to rise in the same frame as the score that passes it.
  if (W.FHighScore < W.FScore)
    return "high score " + std::to_string(W.FHighScore) + " below the score " + std::to_string(W.FScore);

  int ShipShots = 0;
  for (const TBullet& B : W.FBullets) ShipShots += B.Active && !B.FromUFO;
  if (ShipShots > ShipShotLimit) return std::to_string(ShipShots) + " ship shots in flight";

  // The title screen lays out level 1 while the level is still 0.
  const int Laid = GravlithsOfLevel(std::max(W.FLevel, 1));
  // The size includes inactive entries, so this bounds the length of the list and not the number
  // of Gravliths in play.
  if (static_cast<int>(W.FGravliths.size()) > Laid * EntriesPerLargeGravlith)
    return std::to_string(W.FGravliths.size()) + " Gravlith entries at level " + std::to_string(W.FLevel);

  // Comes before the position tests, since a NaN coordinate would otherwise be reported as lying
  // outside the playfield.
  if (const std::string What = FirstNonFinite(W); !What.empty()) return What + " holds a value that is not finite";
  // The ship has to be inside even while it is not alive; Gravliths and shots only while active.
  if (!Inside(W.FPlayer.Pos)) return Where("the ship", W.FPlayer.Pos);
  for (const TGravlith& G : W.FGravliths)
    if (G.Active && !Inside(G.Pos)) return Where("a Gravlith", G.Pos);
  for (const TBullet& B : W.FBullets)
    if (B.Active && !Inside(B.Pos)) return Where("a shot", B.Pos);
  return {};
}
