#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "audio/AtomicFlag.h"
#include "audio/SynthFlags.h"
#include "game/Random.h"

// Playfield size in logical pixels: the back buffer's size too.
constexpr int PlayfieldWidth = 1024;
constexpr int PlayfieldHeight = 768;

constexpr int BulletSlots = 16;
constexpr int ParticleSlots = 80;
constexpr int MaxGravlithsPerLevel = 11;
// The large Gravliths a level is laid out with: two more each level, up to the most.
constexpr int32_t GravlithsOfLevel(int32_t Level) { return std::min(2 * Level + 2, MaxGravlithsPerLevel); }
// Each large Gravlith can yield two medium and four small ones.
constexpr int EntriesPerLargeGravlith = 1 + 2 + 4;
constexpr int MaxGravlithEntries = MaxGravlithsPerLevel * EntriesPerLargeGravlith;
constexpr int ShipShotLimit = 4;  // ship shots in flight at once

// The ship's handling, which the lab's pilot plans with as a player would.
constexpr double ShipRotationRate = 4.6;  // rad/s
constexpr double ShotLaunchAhead = 18;    // a shot starts this far ahead of the ship
constexpr double ShipShotSpeed = 560;
constexpr double ShipVelocityShare = 0.35;  // of the ship's velocity that a shot carries
constexpr double HyperspaceCooldown = 0.8;  // seconds before the next jump

// Collisions: a hit when two centres are closer than a radius plus one of
// these margins (squared, strictly less). The lab's pilot steers and aims by
// them too.
constexpr double ShipHitMargin = 10;        // beyond a Gravlith's radius, to the ship's centre
constexpr double RamMargin = 10;            // beyond the saucer's radius, to the ship's centre
constexpr double SaucerShotShipReach = 11;  // from a saucer shot to the ship's centre
constexpr double ShotGravlithMargin = 3;    // beyond a Gravlith's radius, to a shot
constexpr double ShotSaucerMargin = 4;      // beyond the saucer's radius, to a shot

// Points: wide enough that no game, however long, comes near their limit.
using TScore = int64_t;
constexpr TScore StartingHighScore = 10000;

struct TVec2 {
  double X = 0;
  double Y = 0;
};

// Where the ship starts and comes back.
constexpr TVec2 PlayfieldCentre{PlayfieldWidth / 2, PlayfieldHeight / 2};

// The size classes of a Gravlith, its SizeLevel: each one shot down splits
// into two of the next smaller class, the small ones into nothing.
constexpr int32_t SmallGravlith = 1;
constexpr int32_t MediumGravlith = 2;
constexpr int32_t LargeGravlith = 3;

struct TGravlith {
  bool Active = false;
  TVec2 Pos;
  TVec2 Vel;
  double Angle = 0;
  double RotSpeed = 0;
  double Radius = 0;
  int32_t SizeLevel = 0;
  int32_t ShapeType = 0;
};

struct TUFO {
  TAtomicFlag Active;   // read by the siren
  TAtomicFlag IsSmall;  // read by the siren
  TVec2 Pos;
  TVec2 Vel;
  double Radius = 0;
  double ShootTimer = 0;
  double DirChangeTimer = 0;
};

struct TPlayer {
  TAtomicFlag Alive;  // read by the thrust voice
  TVec2 Pos;
  TVec2 Vel;
  double Angle = 0;
  TAtomicFlag Thrusting;  // read by the thrust voice
  double InvulnTimer = 0;
  double RespawnTimer = 0;
};

struct TBullet {
  bool Active = false;
  TVec2 Pos;
  TVec2 Vel;
  double Life = 0;
  bool FromUFO = false;
};

struct TParticle {
  bool Active = false;
  TVec2 Pos;
  TVec2 Vel;
  double Life = 0;
  double MaxLife = 0;
  bool IsDebris = false;
  double Angle = 0;
  double RotSpeed = 0;
};

enum class TMode { Attract, Playing, GameOver };

// One moment of the game. Every field starts zero, false or empty; the main
// window's creation sets the few that start otherwise.
struct TWorld {
  double FGameTime = 0;  // sum of all clamped frame times; never reset

  TScore FScore = 0;
  TScore FHighScore = 0;
  TScore FNextExtraLife = 0;
  int32_t FLives = 0;
  int32_t FLevel = 0;
  bool FGameOver = false;
  TAtomicFlag FAttractMode;  // read by the synthesizer's gates
  double FLevelClearTimer = 0;
  double FUFOSpawnTimer = 0;
  double FHyperspaceCooldown = 0;
  TPlayer FPlayer;
  std::vector<TGravlith> FGravliths;
  std::array<TBullet, BulletSlots> FBullets{};
  std::array<TParticle, ParticleSlots> FParticles{};
  TUFO FUFO;

  bool FKeyLeft = false;
  bool FKeyRight = false;
  bool FKeyUp = false;
  bool FKeyFire = false;
  bool FKeyHyper = false;
  bool FFireLock = false;
  bool FHyperLock = false;

  double FBeatTimer = 0;
  bool FBeatToggle = false;

  TRandom FRandom;

  TWorld() { FGravliths.reserve(MaxGravlithEntries); }

  double Random() { return FRandom.Random(); }
  int32_t Random(int32_t N) { return FRandom.Random(N); }

  // Playing: neither flag set. The fourth combination never occurs.
  TMode Mode() const {
    if (!FGameOver) return TMode::Playing;
    return FAttractMode ? TMode::Attract : TMode::GameOver;
  }
  bool IsPlaying() const { return !FAttractMode && !FGameOver; }
};

// Brings P back into the playfield, one correction per axis.
void WrapPosition(TVec2& P);

// Squared straight-line distance; the wrap-around is not considered.
double DistSq(const TVec2& A, const TVec2& B);

// The world's flags that the synthesizer follows.
inline TSynthFlags SynthFlagsOf(const TWorld& World) {
  return {World.FAttractMode, World.FPlayer.Alive, World.FPlayer.Thrusting, World.FUFO.Active, World.FUFO.IsSmall};
}
