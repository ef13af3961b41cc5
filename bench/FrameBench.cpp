#include <benchmark/benchmark.h>

#include <chrono>

#include "audio/Synth.h"
#include "bench/BusyWorld.h"
#include "game/Game.h"
#include "render/Canvas.h"
#include "render/Scene.h"

namespace {

// A whole busy frame of the processor's work as the game runs it: the game
// step and the scene in the back buffer. Showing it is the window's part,
// whose renderer scales it to the client area: bench/present.sh.
void BM_Frame_Busy(benchmark::State& State) {
  TWorld W;
  TSynth Synth(SynthFlagsOf(W));
  TGame Game(W, Synth);
  PrepareBusyWorld(W, Game);
  const TWorld Busy = W;
  TBitmap Back(PlayfieldWidth, PlayfieldHeight);
  TCanvas Canvas(Back);
  for (auto _ : State) {
    W = Busy;
    const auto Start = std::chrono::steady_clock::now();
    Game.UpdateGame(1.0 / 60);
    RenderScene(W, Canvas);
    benchmark::DoNotOptimize(Back.Pixels.data());
    benchmark::ClobberMemory();
    const auto End = std::chrono::steady_clock::now();
    State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
  }
}

}  // namespace

BENCHMARK(BM_Frame_Busy)->UseManualTime();
