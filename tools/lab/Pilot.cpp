#include "tools/lab/Pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/VirtualKeys.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Never = std::numeric_limits<double>::infinity();

// What a practised player knows of the shots, beyond the ship's handling
// and the collision margins.
constexpr double ShotFlight = 1.0;  // seconds a shot surely flies

// The pilot's own caution.
constexpr double SafetyMargin = 8;        // room it keeps beyond what is needed
constexpr double DodgeHorizon = 0.6;      // seconds ahead it gets out of the way
constexpr double TurnAwayHorizon = 0.35;  // seconds ahead it stops aiming to flee
constexpr double JumpHorizon = 0.12;      // seconds ahead it gives up and jumps
constexpr double RestartPause = 2.0;      // seconds it looks at the game-over screen

TVec2 Minus(TVec2 A, TVec2 B) { return {A.X - B.X, A.Y - B.Y}; }
TVec2 Plus(TVec2 A, TVec2 B) { return {A.X + B.X, A.Y + B.Y}; }
TVec2 Times(TVec2 A, double K) { return {A.X * K, A.Y * K}; }
double Dot(TVec2 A, TVec2 B) { return A.X * B.X + A.Y * B.Y; }
double Length(TVec2 A) { return std::hypot(A.X, A.Y); }

// The shortest way from From to To on the playfield, whose opposite edges join.
TVec2 WrappedOffset(TVec2 From, TVec2 To) {
  const auto Shortest = [](double D, double Size) { return D - Size * std::nearbyint(D / Size); };
  return {Shortest(To.X - From.X, PlayfieldWidth), Shortest(To.Y - From.Y, PlayfieldHeight)};
}

// The turn from one heading to another, in (-pi, pi].
double TurnBetween(double From, double To) { return std::remainder(To - From, 2 * Pi); }

// When a point at Offset, moving at RelVel, is within Reach of the origin:
// the seconds from now until it enters and until it leaves (Never, Never
// when it passes by or moves away).
struct TPassage {
  double Enter = Never;
  double Leave = Never;
};

TPassage PassageWithin(TVec2 Offset, TVec2 RelVel, double Reach) {
  const double A = Dot(RelVel, RelVel);
  const double B = Dot(Offset, RelVel);
  const double C = Dot(Offset, Offset) - Reach * Reach;
  if (A == 0) return C <= 0 ? TPassage{0, Never} : TPassage{};
  const double Disc = B * B - A * C;
  if (Disc < 0) return {};
  const double Root = std::sqrt(Disc);
  const double Leave = (-B + Root) / A;
  if (Leave < 0) return {};
  return {std::max((-B - Root) / A, 0.0), Leave};
}

}  // namespace

TPilot::TPilot(const TWorld& World, double Dt) : FWorld(World), FDt(Dt) {
  FDown.reserve(4);
  FThreats.reserve(MaxGravlithEntries + 1 + BulletSlots);
}

const std::vector<int>& TPilot::KeysAt(long long) {
  FDown.clear();
  FSinceJump += FDt;
  if (!FWorld.IsPlaying()) {
    StartGameWhenIdle();
  } else {
    FIdleFrames = 0;
    if (FWorld.FPlayer.Alive) Fly();
  }
  FFiredLastFrame = std::find(FDown.begin(), FDown.end(), vkSpace) != FDown.end();
  FJumpedLastFrame = std::find(FDown.begin(), FDown.end(), vkH) != FDown.end();
  return FDown;
}

void TPilot::StartGameWhenIdle() {
  ++FIdleFrames;
  // Taps Enter, a frame down and a frame up, until the game starts.
  if (static_cast<double>(FIdleFrames) * FDt >= RestartPause && FIdleFrames % 2 == 0) FDown.push_back(vkReturn);
}

void TPilot::CollectThreats() {
  const TPlayer& Ship = FWorld.FPlayer;
  FThreats.clear();
  const auto Add = [&](TVec2 Pos, TVec2 Vel, double Reach, double Radius, double ShotMargin) {
    TThreat Threat{WrappedOffset(Ship.Pos, Pos), Vel, Minus(Vel, Ship.Vel), Reach, Radius, ShotMargin, Never};
    // Nothing harms the ship while it blinks; what is still in the way after counts from then.
    const TPassage Passage = PassageWithin(Threat.Offset, Threat.RelVel, Reach + SafetyMargin);
    if (Passage.Leave > Ship.InvulnTimer) Threat.Impact = std::max(Passage.Enter, Ship.InvulnTimer);
    FThreats.push_back(Threat);
  };
  for (const TGravlith& G : FWorld.FGravliths)
    if (G.Active) Add(G.Pos, G.Vel, G.Radius + ShipHitMargin, G.Radius, ShotGravlithMargin);
  const TUFO& Saucer = FWorld.FUFO;
  if (Saucer.Active) Add(Saucer.Pos, Saucer.Vel, Saucer.Radius + RamMargin, Saucer.Radius, ShotSaucerMargin);
  for (const TBullet& Shot : FWorld.FBullets)
    if (Shot.Active && Shot.FromUFO) Add(Shot.Pos, Shot.Vel, SaucerShotShipReach, 0, 0);
}

bool TPilot::AimAt(const TThreat& Threat, TAim& Aim) const {
  if (Threat.Radius <= 0) return false;
  // The shot carries part of the ship's speed; the rest of the target's
  // motion relative to it has to be led.
  const TVec2 Lead = Minus(Threat.Vel, Times(FWorld.FPlayer.Vel, ShipVelocityShare));
  const TVec2& P = Threat.Offset;
  // |P + Lead t| = ShotLaunchAhead + ShipShotSpeed t, for the first t > 0.
  const double A = Dot(Lead, Lead) - ShipShotSpeed * ShipShotSpeed;
  const double B = Dot(P, Lead) - ShotLaunchAhead * ShipShotSpeed;
  const double C = Dot(P, P) - ShotLaunchAhead * ShotLaunchAhead;
  if (A >= 0) return false;
  const double Disc = B * B - A * C;
  if (Disc < 0) return false;
  const double Time = (-B - std::sqrt(Disc)) / A;
  if (Time < 0 || Time > ShotFlight) return false;
  const TVec2 Meet = Plus(P, Times(Lead, Time));
  const double Distance = std::max(Length(Meet), 1.0);
  Aim.Angle = std::atan2(Meet.Y, Meet.X);
  Aim.Time = Time;
  Aim.Tolerance = std::asin(std::min(1.0, 0.6 * (Threat.Radius + Threat.ShotMargin) / Distance));
  return true;
}

bool TPilot::IsCovered(const TThreat& Threat) const {
  const TVec2 Pos = Plus(FWorld.FPlayer.Pos, Threat.Offset);
  for (const TBullet& Shot : FWorld.FBullets) {
    if (!Shot.Active || Shot.FromUFO) continue;
    const TPassage Passage =
        PassageWithin(WrappedOffset(Shot.Pos, Pos), Minus(Threat.Vel, Shot.Vel), Threat.Radius + Threat.ShotMargin - 1);
    if (Passage.Enter <= ShotFlight) return true;
  }
  return false;
}

void TPilot::Turn(double Towards) {
  const double Error = TurnBetween(FWorld.FPlayer.Angle, Towards);
  const double Step = ShipRotationRate * FDt;
  if (Error > Step / 2) FDown.push_back(vkRight);
  if (Error < -Step / 2) FDown.push_back(vkLeft);
}

void TPilot::Fly() {
  CollectThreats();
  const TPlayer& Ship = FWorld.FPlayer;
  const TVec2 Heading{std::cos(Ship.Angle), std::sin(Ship.Angle)};

  const TThreat* Danger = nullptr;
  for (const TThreat& Threat : FThreats)
    if (Threat.Impact < DodgeHorizon && (!Danger || Threat.Impact < Danger->Impact)) Danger = &Threat;

  // The target: the danger when a shot gets there first, else the nearest
  // threat that no shot in flight already takes care of.
  const TThreat* Target = nullptr;
  TAim Aim{};
  const auto TimeToTurn = [&](const TAim& A) { return std::abs(TurnBetween(Ship.Angle, A.Angle)) / ShipRotationRate; };
  bool DangerShot = false;
  if (Danger && AimAt(*Danger, Aim) && Aim.Time + TimeToTurn(Aim) < Danger->Impact) {
    Target = Danger;
    DangerShot = true;
  } else {
    double Nearest = Never;
    TAim Candidate{};
    for (const TThreat& Threat : FThreats) {
      const double Distance = Length(Threat.Offset) - Threat.Radius;
      if (Distance < Nearest && AimAt(Threat, Candidate) && !IsCovered(Threat)) {
        Nearest = Distance;
        Target = &Threat;
        Aim = Candidate;
      }
    }
  }

  const bool Fleeing = Danger && !DangerShot && Danger->Impact < TurnAwayHorizon;
  if (Danger && !DangerShot) {
    // Away from where it passes nearest, or across its path when head on.
    const double Closest = std::max(0.0, -Dot(Danger->Offset, Danger->RelVel) / Dot(Danger->RelVel, Danger->RelVel));
    TVec2 Away = Times(Plus(Danger->Offset, Times(Danger->RelVel, Closest)), -1);
    if (Length(Away) < 1) Away = {-Danger->RelVel.Y, Danger->RelVel.X};
    const double AwayAngle = std::atan2(Away.Y, Away.X);
    const bool Facing = Dot(Heading, Away) > 0.3 * Length(Away);
    if (Facing) FDown.push_back(vkUp);
    if (Fleeing) Turn(AwayAngle);
    if (Danger->Impact < JumpHorizon && !Facing && FSinceJump > HyperspaceCooldown && !FJumpedLastFrame) {
      FDown.push_back(vkH);
      FSinceJump = 0;
    }
  }
  if (!Fleeing && Target) {
    Turn(Aim.Angle);
  } else if (!Fleeing) {
    // Nothing in reach yet: face the nearest one that can be shot.
    const TThreat* Nearest = nullptr;
    for (const TThreat& Threat : FThreats)
      if (Threat.Radius > 0 && (!Nearest || Length(Threat.Offset) < Length(Nearest->Offset))) Nearest = &Threat;
    if (Nearest) Turn(std::atan2(Nearest->Offset.Y, Nearest->Offset.X));
  }

  int ShotsInFlight = 0;
  for (const TBullet& Shot : FWorld.FBullets) ShotsInFlight += Shot.Active && !Shot.FromUFO;
  if (Target && !FFiredLastFrame && ShotsInFlight < ShipShotLimit &&
      std::abs(TurnBetween(Ship.Angle, Aim.Angle)) < Aim.Tolerance)
    FDown.push_back(vkSpace);
}
