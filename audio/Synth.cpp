#include "audio/Synth.h"

#include <algorithm>

#include "game/World.h"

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
  // The synthesizer proper is being written; until then every sample is silence.
  std::lock_guard<std::mutex> Lock(FAudioLock);
  for (int32_t I = 0; I < Count; ++I) Buffer[I] = 0;
}
