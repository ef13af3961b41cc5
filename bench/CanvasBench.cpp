#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "render/Canvas.h"

// The floor of any frame: the back buffer filled with one colour through
// FillRect, black as every frame starts and a colour whose bytes differ; each
// beside a memset of the same bytes, the speed of memory it should reach.
static void BM_ClearBackBuffer(benchmark::State& State) {
  const TColor Color = static_cast<TColor>(State.range(0));
  TBitmap Back(1024, 768);
  TCanvas Canvas(Back);
  for (auto _ : State) {
    Canvas.SetBrushColor(Color);
    Canvas.FillRect({0, 0, 1024, 768});
    benchmark::DoNotOptimize(Back.Pixels.data());
    benchmark::ClobberMemory();
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Back.Pixels.size() * sizeof(uint32_t)));
}

static void BM_MemsetBackBuffer(benchmark::State& State) {
  TBitmap Back(1024, 768);
  for (auto _ : State) {
    std::memset(Back.Pixels.data(), static_cast<int>(State.range(0) & 0xFF), Back.Pixels.size() * sizeof(uint32_t));
    benchmark::DoNotOptimize(Back.Pixels.data());
    benchmark::ClobberMemory();
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Back.Pixels.size() * sizeof(uint32_t)));
}

constexpr int64_t kClearBlack = 0x000000, kClearBlue = 0xB4823C;
BENCHMARK(BM_ClearBackBuffer)->Arg(kClearBlack);
BENCHMARK(BM_MemsetBackBuffer)->Arg(kClearBlack);
BENCHMARK(BM_ClearBackBuffer)->Arg(kClearBlue);
BENCHMARK(BM_MemsetBackBuffer)->Arg(kClearBlue);

// The canvas alone under a busy frame's load, without the scene's logic: the
// clear, 100 ten-corner outlines of radius 9 to 40 stroked at width 4 then 1,
// 200 text segments at width 2, 32 small discs and 80 pixels.
static void BM_Canvas_BusyFrame(benchmark::State& State) {
  TBitmap Back(1024, 768);
  TCanvas Canvas(Back);
  TPoint Outlines[100][10];
  for (int I = 0; I < 100; ++I) {
    const double Cx = 60 + (I * 97) % 900, Cy = 60 + (I * 61) % 650, Radius = 9 + (I * 7) % 32;
    for (int K = 0; K < 10; ++K) {
      const double A = K * 0.6283 + I, R = Radius * (0.8 + 0.04 * ((I + K) % 5));
      Outlines[I][K] = {static_cast<int>(std::lround(Cx + R * std::cos(A))),
                        static_cast<int>(std::lround(Cy + R * std::sin(A)))};
    }
  }
  for (auto _ : State) {
    Canvas.SetBrushColor(0x000000);
    Canvas.FillRect({0, 0, 1024, 768});
    Canvas.SetBrushStyle(TBrushStyle::Clear);
    for (const auto& Outline : Outlines) {
      Canvas.SetPenColor(0x5F4119);
      Canvas.SetPenWidth(4);
      Canvas.Polygon(Outline, 10);
      Canvas.SetPenColor(0xFFF5D7);
      Canvas.SetPenWidth(1);
      Canvas.Polygon(Outline, 10);
    }
    Canvas.SetPenColor(0xFFFFFF);
    Canvas.SetPenWidth(2);
    for (int I = 0; I < 200; ++I) {
      const int X = 40 + (I % 40) * 20, Y = 22 + (I / 40) * 40, Size = 12 + I % 4;
      Canvas.MoveTo(X, Y);
      Canvas.LineTo(X + (I % 2 ? Size : 0), Y + (I % 2 ? 0 : Size));
    }
    Canvas.SetPenWidth(1);
    for (int I = 0; I < 16; ++I) {
      const int X = 100 + I * 50, Y = 300 + (I * 37) % 200;
      Canvas.SetBrushColor(0xB4823C);
      Canvas.SetPenColor(0xB4823C);
      Canvas.Ellipse(X - 4, Y - 4, X + 4, Y + 4);
      Canvas.SetBrushColor(0xFFFFFF);
      Canvas.SetPenColor(0xFFFFFF);
      Canvas.Ellipse(X - 2, Y - 2, X + 2, Y + 2);
    }
    for (int I = 0; I < 80; ++I) Canvas.SetPixel(30 + I * 12, 700 - I * 3, 0xFFF5DC);
    benchmark::DoNotOptimize(Back.Pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Canvas_BusyFrame);
