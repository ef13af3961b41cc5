#include <benchmark/benchmark.h>

#include <chrono>

#include "audio/Synth.h"
#include "bench/BusyWorld.h"
#include "game/Game.h"
#include "render/Canvas.h"
#include "render/Presentation.h"
#include "render/Scene.h"

namespace {

// A whole busy frame as the headless window runs it: the game step, the
// scene, and the composition of the picture into a 1920 x 1080 client area in
// memory. (The SDL window leaves the scaling to its renderer: bench/present.sh.)
void BM_Frame_Busy(benchmark::State& State) {
  TWorld W;
  TSynth Synth(SynthFlagsOf(W));
  TGame Game(W, Synth);
  PrepareBusyWorld(W, Game);
  const TWorld Busy = W;
  TBitmap Back(PlayfieldWidth, PlayfieldHeight), Screen;
  TCanvas Canvas(Back);
  TCompositor Compositor;
  Compositor.Compose(Back, PictureRect(1920, 1080), Screen, 1920, 1080);
  for (auto _ : State) {
    W = Busy;
    const auto Start = std::chrono::steady_clock::now();
    Game.UpdateGame(1.0 / 60);
    RenderScene(W, Canvas);
    Compositor.Compose(Back, PictureRect(1920, 1080), Screen, 1920, 1080);
    benchmark::ClobberMemory();
    const auto End = std::chrono::steady_clock::now();
    State.SetIterationTime(std::chrono::duration<double>(End - Start).count());
  }
}

}  // namespace

BENCHMARK(BM_Frame_Busy)->UseManualTime();
