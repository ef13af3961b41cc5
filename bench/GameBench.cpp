#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "audio/Synth.h"
#include "bench/BusyWorld.h"
#include "game/Game.h"
#include "game/World.h"

namespace {

void BM_UpdateGame_Busy(benchmark::State& State) {
  TWorld W;
  TSynth Synth(SynthFlagsOf(W));
  TGame Game(W, Synth);
  PrepareBusyWorld(W, Game);
  // Every iteration starts from the same busy moment; copying it back reuses
  // the storage of the world's Gravlith array and is not timed.
  const TWorld Busy = W;
  for (auto _ : State) {
    W = Busy;
    const auto Start = std::chrono::steady_clock::now();
    Game.UpdateGame(1.0 / 60);
    benchmark::ClobberMemory();
    const auto End = std::chrono::steady_clock::now();
    State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
  }
  int Active = 0;
  for (const TGravlith& G : Busy.FGravliths) Active += G.Active;
  State.counters["entries"] = static_cast<double>(Busy.FGravliths.size());
  State.counters["active"] = Active;
}

}  // namespace

BENCHMARK(BM_UpdateGame_Busy)->UseManualTime();
