#pragma once
#include <cstdint>
#include <mutex>

#include "audio/SynthFlags.h"

// The six-voice software synthesizer. The game performs the four triggers on
// the main thread; the audio thread fills buffers. Both meet only in the voice
// state, guarded by FAudioLock, and in the five game flags, read as atomics.
class TSynth {
public:
  // Samples per second of everything the synthesizer writes.
  static constexpr uint32_t SampleRate = 22050;

  explicit TSynth(const TSynthFlags& Flags) : FFlags(Flags) {}

  void TriggerShipLaser();
  void TriggerSaucerLaser();
  void TriggerExplosion(bool IsShip);
  // BeatToggle is the tempo's toggle after it has been inverted.
  void TriggerHeartbeat(bool BeatToggle);

  // Writes Count signed 16-bit mono samples at SampleRate; nothing when
  // Count <= 0. Holds FAudioLock for the whole block; allocates nothing.
  void FillAudioBuffer(int16_t* Buffer, int32_t Count);

  // The noise generator: one step of the 32-bit shift register, and the
  // value in [-1, 1 - 1/32768] that a state stands for.
  static uint32_t StepNoise(uint32_t Seed) { return (Seed >> 1) ^ ((Seed & 1) ? 0xD0000001u : 0u); }
  static double NoiseOf(uint32_t Seed) { return static_cast<double>(Seed & 0xFFFF) / 32768 - 1; }
  // The generator's state when the main window is created.
  static constexpr uint32_t NoiseStartSeed = 0x12345678;

  std::mutex FAudioLock;

  // Voice state; every field starts at 0, FNoiseSeed is seeded by the window
  // with NoiseStartSeed.
  double FBeatEnv = 0, FBeatFreq = 0, FBeatPhase = 0;
  double FLaserEnv = 0, FLaserFreq = 0, FLaserPhase = 0;
  double FUFOLaserEnv = 0, FUFOLaserFreq = 0, FUFOLaserPhase = 0;
  double FExplosionEnv = 0;
  uint32_t FNoiseSeed = 0;
  double FUFOEnv = 0, FUFOPhase = 0, FUFOLfoPhase = 0;

private:
  const TSynthFlags FFlags;
};
