#include <benchmark/benchmark.h>

#include <cstdint>

#include "audio/Synth.h"
#include "game/World.h"

namespace {

constexpr int32_t BlockSamples = 512;

// Seconds of sound computed per second of time: how many times faster than
// real time the synthesizer runs.
void CountRealTime(benchmark::State& State) {
  State.SetItemsProcessed(State.iterations() * BlockSamples);
  State.counters["x_realtime"] = benchmark::Counter(
      static_cast<double>(State.iterations()) * BlockSamples / TSynth::SampleRate, benchmark::Counter::kIsRate);
}

// One block with all six voices sounding: the four one-shots retriggered
// before every block so that they stay loud, the ship thrusting and a saucer
// on the field.
void BM_FillAudioBuffer_AllVoices(benchmark::State& State) {
  TWorld World;
  World.FPlayer.Alive = true;
  World.FPlayer.Thrusting = true;
  World.FUFO.Active = true;
  TSynth Synth(SynthFlagsOf(World));
  Synth.FNoiseSeed = TSynth::NoiseStartSeed;
  int16_t Buffer[BlockSamples];
  for (auto _ : State) {
    Synth.TriggerShipLaser();
    Synth.TriggerSaucerLaser();
    Synth.TriggerExplosion(true);
    Synth.TriggerHeartbeat(true);
    Synth.FillAudioBuffer(Buffer, BlockSamples);
    benchmark::DoNotOptimize(Buffer);
  }
  CountRealTime(State);
}
BENCHMARK(BM_FillAudioBuffer_AllVoices);

// One block of silence: attract mode, every voice idle.
void BM_FillAudioBuffer_Idle(benchmark::State& State) {
  TWorld World;
  World.FAttractMode = true;
  TSynth Synth(SynthFlagsOf(World));
  Synth.FNoiseSeed = TSynth::NoiseStartSeed;
  int16_t Buffer[BlockSamples];
  for (auto _ : State) {
    Synth.FillAudioBuffer(Buffer, BlockSamples);
    benchmark::DoNotOptimize(Buffer);
  }
  CountRealTime(State);
}
BENCHMARK(BM_FillAudioBuffer_Idle);

}  // namespace
