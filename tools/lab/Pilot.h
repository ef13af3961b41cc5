#pragma once
#include <vector>

#include "game/World.h"
#include "tools/lab/KeySource.h"

// Skilled play from what a player sees on the screen: where the ship, the
// Gravliths, the saucer and the shots are and how fast they move, the ship's
// heading and blinking protection, and the mode. It never touches the game's
// random source, so a seed still decides the whole run.
//
// Each frame it picks the nearest threat across the wrap seam, turns the ship
// to where a shot meets it and fires while fewer than the limit are in
// flight; it thrusts out of the path of anything about to hit, jumps through
// hyperspace only when nothing else can save the ship, and starts a new game
// a moment after the last one ended.
class TPilot : public TKeySource {
public:
  // Dt: the frame time of the run, for looking ahead.
  TPilot(const TWorld& World, double Dt);
  const std::vector<int>& KeysAt(long long Frame) override;

private:
  // Something that can destroy the ship, as seen from the ship: the offset
  // to its nearest image across the wrap seam and its speed relative to the
  // ship. Reach: how close its centre may come before the ship is lost.
  struct TThreat {
    TVec2 Offset;
    TVec2 Vel;
    TVec2 RelVel;
    double Reach;
    double Radius;      // 0 when it cannot be shot
    double ShotMargin;  // how far beyond Radius a shot hits it
    double Impact;      // seconds until it reaches the ship on its course; huge when it misses
  };
  // Where to point for a shot to meet a threat, and how soon it gets there.
  struct TAim {
    double Angle;
    double Time;
    double Tolerance;  // how far off the heading may be and still hit
  };

  void StartGameWhenIdle();
  void Fly();
  void CollectThreats();
  // The aim that meets a shootable threat, if a shot reaches it in time.
  bool AimAt(const TThreat& Threat, TAim& Aim) const;
  bool IsCovered(const TThreat& Threat) const;
  void Turn(double Towards);

  const TWorld& FWorld;
  const double FDt;
  std::vector<int> FDown;
  std::vector<TThreat> FThreats;
  long long FIdleFrames = 0;
  bool FFiredLastFrame = false;
  bool FJumpedLastFrame = false;
  double FSinceJump = 0;
};
