#include <cmath>
#include <iterator>
#include <numbers>

#include "audio/Synth.h"
#include "game/Game.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double KeepOutDistance = 180;       // around the ship, for a new level's Gravliths
constexpr double RespawnClearDistance = 130;  // around the centre, for a ship to come back
constexpr double KeepOutDistSq = KeepOutDistance * KeepOutDistance;
constexpr double RespawnClearDistSq = RespawnClearDistance * RespawnClearDistance;
constexpr double LevelClearPause = 1.8;
constexpr int32_t StartingShips = 3;
constexpr int32_t ExtraShipEvery = 10000;
constexpr double StartProtection = 2.5;
constexpr double RespawnProtection = 2.0;
constexpr double FirstBeatDelay = 0.8;
// The beat quickens as the Gravliths thin out, within these intervals.
constexpr double FastestBeat = 0.16;
constexpr double SlowestBeat = 0.95;

// Radius and speed of one size class: speed = Base + PerDraw * R + PerLevel * L.
struct TSizeClass {
  double Radius;
  double SpeedBase;
  double SpeedPerDraw;
  double SpeedPerLevel;
};

// Indexed by SizeLevel.
constexpr TSizeClass SizeClasses[] = {
    {0, 0, 0, 0},      // no class 0
    {13, 145, 85, 9},  // SmallGravlith
    {24, 95, 65, 7},   // MediumGravlith
    {44, 55, 45, 5},   // LargeGravlith
};
static_assert(std::size(SizeClasses) == LargeGravlith + 1);

}  // namespace

void TGame::StartNewGame() {
  W.FScore = 0;
  W.FNextExtraLife = ExtraShipEvery;
  W.FLives = StartingShips;
  W.FLevel = 1;
  W.FGameOver = false;
  W.FAttractMode = false;
  for (TBullet& Shot : W.FBullets) Shot.Active = false;
  for (TParticle& Particle : W.FParticles) Particle.Active = false;
  W.FUFO.Active = false;
  PlaceShipAtCentre(StartProtection);
  StartLevel(W.FLevel);
}

void TGame::StartLevel(int32_t Level) {
  W.FGravliths.clear();  // keeps the capacity reserved for a whole level
  const int32_t Count = GravlithsOfLevel(Level);
  for (int32_t I = 0; I < Count; ++I) {
    TVec2 Candidate;
    do {
      Candidate.X = W.Random() * PlayfieldWidth;
      Candidate.Y = W.Random() * PlayfieldHeight;
    } while (DistSq(Candidate, W.FPlayer.Pos) <= KeepOutDistSq);
    SpawnGravlith(Candidate, LargeGravlith);
  }
  W.FBeatTimer = FirstBeatDelay;
  W.FUFOSpawnTimer = 14 - 1.2 * Level;
  if (W.FUFOSpawnTimer < 6) W.FUFOSpawnTimer = 6;
}

void TGame::SpawnGravlith(TVec2 Pos, int32_t SizeLevel) {
  // Pos is a copy, so it stays valid while the array grows.
  TGravlith& G = W.FGravliths.emplace_back();
  G.Active = true;
  G.Pos = Pos;
  G.SizeLevel = SizeLevel;
  G.ShapeType = W.Random(4);
  G.Angle = W.Random() * 2 * Pi;
  G.RotSpeed = (W.Random() - 0.5) * (4.2 - 0.7 * SizeLevel);
  const TSizeClass& Size = SizeClasses[SizeLevel];
  G.Radius = Size.Radius;
  const double Speed = Size.SpeedBase + Size.SpeedPerDraw * W.Random() + Size.SpeedPerLevel * W.FLevel;
  const double Direction = W.Random() * 2 * Pi;
  G.Vel = {std::cos(Direction) * Speed, std::sin(Direction) * Speed};
}

void TGame::AddScore(int32_t Points) {
  W.FScore += Points;
  if (W.FScore > W.FHighScore) W.FHighScore = W.FScore;
  if (W.FScore >= W.FNextExtraLife) {
    ++W.FLives;
    W.FNextExtraLife += ExtraShipEvery;
  }
}

bool TGame::IsSpawnAreaClear() const {
  if (W.FUFO.Active) return false;
  for (const TGravlith& G : W.FGravliths)
    if (G.Active && DistSq(G.Pos, PlayfieldCentre) < RespawnClearDistSq) return false;
  return true;
}

void TGame::PlaceShipAtCentre(double Protection) {
  TPlayer& P = W.FPlayer;
  P.Alive = true;
  P.Pos = PlayfieldCentre;
  P.Vel = {0, 0};
  P.Angle = -Pi / 2;
  P.InvulnTimer = Protection;
}

void TGame::UpdateDestroyedShip(double Dt) {
  W.FPlayer.Thrusting = false;
  if (W.FLives <= 0) {
    W.FGameOver = true;
    return;
  }
  W.FPlayer.RespawnTimer -= Dt;
  if (W.FPlayer.RespawnTimer <= 0 && IsSpawnAreaClear()) PlaceShipAtCentre(RespawnProtection);
}

void TGame::UpdateHeartbeat(double Dt, int32_t GravlithCount) {
  if (GravlithCount < 1) return;  // the beat stands still while the field is empty
  double Interval = GravlithCount / 14.0 * 0.75 + FastestBeat;
  if (Interval > SlowestBeat) Interval = SlowestBeat;
  if (Interval < FastestBeat) Interval = FastestBeat;
  W.FBeatTimer -= Dt;
  if (W.FBeatTimer <= 0) {
    W.FBeatTimer = Interval;
    W.FBeatToggle = !W.FBeatToggle;
    FSynth.TriggerHeartbeat(W.FBeatToggle);
  }
}

void TGame::UpdateLevelClear(double Dt, int32_t GravlithCount) {
  // The pause runs only while the field is empty and no saucer is left.
  if (GravlithCount != 0 || W.FUFO.Active) return;
  W.FLevelClearTimer += Dt;
  if (W.FLevelClearTimer >= LevelClearPause) {
    W.FLevelClearTimer = 0;
    ++W.FLevel;
    StartLevel(W.FLevel);
  }
}
