#include <benchmark/benchmark.h>

#include "bench/BusyWorld.h"
#include "render/Canvas.h"
#include "render/Scene.h"

// One whole frame of the fullest scene drawn into the back buffer.
static void BM_RenderScene_Busy(benchmark::State& State) {
  const TWorld World = BusySceneWorld();
  TBitmap Back(PlayfieldWidth, PlayfieldHeight);
  TCanvas Canvas(Back);
  for (auto _ : State) {
    RenderScene(World, Canvas);
    benchmark::DoNotOptimize(Back.Pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderScene_Busy);
