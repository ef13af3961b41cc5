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

// The same scene with its Gravliths moving and turning as in play, frame
// after frame of two seconds over and over (wrapping is left out: the drawing
// clips), so that the strokes of their outlines change from frame to frame as
// they do in a game.
static void BM_RenderScene_BusyMoving(benchmark::State& State) {
  const TWorld Busy = BusySceneWorld();
  TWorld World = Busy;
  TBitmap Back(PlayfieldWidth, PlayfieldHeight);
  TCanvas Canvas(Back);
  constexpr double kFrameTime = 1.0 / 60;
  constexpr int kFrames = 120;
  int Frame = 0;
  for (auto _ : State) {
    for (size_t I = 0; I < World.FGravliths.size(); ++I) {
      const TGravlith& From = Busy.FGravliths[I];
      TGravlith& G = World.FGravliths[I];
      G.Pos = {From.Pos.X + From.Vel.X * kFrameTime * Frame, From.Pos.Y + From.Vel.Y * kFrameTime * Frame};
      G.Angle = From.Angle + From.RotSpeed * kFrameTime * Frame;
    }
    Frame = Frame + 1 == kFrames ? 0 : Frame + 1;
    RenderScene(World, Canvas);
    benchmark::DoNotOptimize(Back.Pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderScene_BusyMoving);
