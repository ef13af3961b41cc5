#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The sample period: every phase step, glide and siren ramp multiplies by it.
constexpr double R = 1.0 / TSynth::SampleRate;
constexpr double TwoPi = 2 * std::numbers::pi;
// A one-shot voice and the siren sound while their level is above this.
constexpr double Audible = 0.001;

// Advances a phase in cycles by F Hz for one sample, wrapping once past 1.
void AdvancePhase(double& P, double F) {
  P = F * R + P;
  if (P > 1) P = P - 1;
}

double Triangle(double P) { return 1 - 4 * std::abs(P - 0.5); }

double Sine(double P) { return std::sin(TwoPi * P); }

}  // namespace

void TSynth::TriggerShipLaser() {
  std::lock_guard<std::mutex> Lock(FAudioLock);
  FLaserEnv = 1;
  FLaserFreq = 1150;
}

void TSynth::TriggerSaucerLaser() {
  std::lock_guard<std::mutex> Lock(FAudioLock);
  FUFOLaserEnv = 1;
  FUFOLaserFreq = 950;
}

void TSynth::TriggerExplosion(bool IsShip) {
  std::lock_guard<std::mutex> Lock(FAudioLock);
  FExplosionEnv = std::min(FExplosionEnv + (IsShip ? 1.0 : 0.65), 1.0);
}

void TSynth::TriggerHeartbeat(bool BeatToggle) {
  std::lock_guard<std::mutex> Lock(FAudioLock);
  FBeatEnv = 1;
  FBeatFreq = BeatToggle ? 58 : 49;
}

void TSynth::FillAudioBuffer(int16_t* Buffer, int32_t Count) {
  std::lock_guard<std::mutex> Lock(FAudioLock);
  // Thrust and siren follow the game state once per block.
  const bool Attract = FFlags.AttractMode.Load();
  const bool ThrustGate = !Attract && FFlags.PlayerAlive.Load() && FFlags.Thrusting.Load();
  const bool SirenGate = !Attract && FFlags.SaucerActive.Load();

  for (int32_t I = 0; I < Count; ++I) {
    double Mix = 0;
    FNoiseSeed = StepNoise(FNoiseSeed);
    const double Noise = NoiseOf(FNoiseSeed);

    if (FBeatEnv > Audible) {
      AdvancePhase(FBeatPhase, FBeatFreq);
      Mix += Triangle(FBeatPhase) * FBeatEnv * 0.45;
      FBeatEnv = FBeatEnv * 0.9991;
    }
    if (FLaserEnv > Audible) {
      AdvancePhase(FLaserPhase, FLaserFreq);
      if (FLaserPhase < 0.5)
        Mix += 0.28 * FLaserEnv;
      else
        Mix -= 0.28 * FLaserEnv;
      FLaserFreq = std::max(FLaserFreq - 3800 * R, 180.0);
      FLaserEnv = FLaserEnv * 0.9988;
    }
    if (FUFOLaserEnv > Audible) {
      AdvancePhase(FUFOLaserPhase, FUFOLaserFreq);
      Mix += Sine(FUFOLaserPhase) * FUFOLaserEnv * 0.22;
      FUFOLaserFreq = std::max(FUFOLaserFreq - 2500 * R, 250.0);
      FUFOLaserEnv = FUFOLaserEnv * 0.999;
    }
    if (ThrustGate && I % 4 == 0) Mix += 0.22 * Noise;
    if (FExplosionEnv > Audible) {
      Mix += Noise * FExplosionEnv * 0.55;
      FExplosionEnv = FExplosionEnv * 0.99965;
    }

    if (SirenGate)
      FUFOEnv = std::min(FUFOEnv + 5 * R, 1.0);
    else
      FUFOEnv = std::max(FUFOEnv - 5 * R, 0.0);
    if (FUFOEnv > Audible) {
      // The saucer may change size while a block is computed.
      const bool IsSmall = FFlags.SaucerSmall.Load();
      AdvancePhase(FUFOLfoPhase, IsSmall ? 11 : 6.5);
      const double F = (IsSmall ? 720 : 440) + 140 * Sine(FUFOLfoPhase);
      AdvancePhase(FUFOPhase, F);
      Mix += Triangle(FUFOPhase) * FUFOEnv * 0.2;
    }

    Mix = std::min(std::max(Mix, -0.95), 0.95);
    Buffer[I] = static_cast<int16_t>(std::nearbyint(Mix * 28000));
  }
}
