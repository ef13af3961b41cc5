// The cost of putting one frame on the screen through the SDL backend, at
// three client sizes: from the finished back buffer to the presented window,
// in the process's CPU time, which counts the renderer's own threads beside
// the main one. Beside it the picture path the window had before it left
// the scaling to its renderer: the picture composed on the CPU into a buffer
// of the client's size, all of which was uploaded. Needs a display;
// bench/present.sh brings up a private one.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/Unit1.h"
#include "bench/BusyWorld.h"
#include "platform/sdl/SdlPlatform.h"
#include "render/Presentation.h"
#include "render/Scene.h"

namespace {

// Opens the game window at the benchmark's client size with a busy frame in
// its back buffer, then times Present once an iteration.
void TimePresentation(benchmark::State& State, const std::function<void(TForm1&, int Width, int Height)>& Present) {
  const int Width = static_cast<int>(State.range(0)), Height = static_cast<int>(State.range(1));
  TSdlPlatform Platform;
  if (const std::string Error = Platform.Initialize(); !Error.empty()) {
    State.SkipWithError(Error.c_str());
    return;
  }
  TApplication Application(Platform);
  std::unique_ptr<TMainWindow> Window = Platform.CreateMainWindow();
  if (!Window) {
    State.SkipWithError("no window");
    return;
  }
  TForm1 Form(Platform, Application, std::move(Window), "present bench", 1);
  Form.FormCreate();
  Form.Window().Show();
  Form.Window().SetClientSize(Width, Height);
  TEvent Event;
  for (int Tries = 0; Tries < 1000; ++Tries) {
    while (Platform.PollEvent(Event)) {
    }
    const TClientSize Client = Form.Window().ClientSize();
    if (Client.Width == Width && Client.Height == Height) break;
    Platform.Sleep(1);
  }
  const TClientSize Client = Form.Window().ClientSize();
  if (Client.Width != Width || Client.Height != Height) {
    State.SkipWithError("the window did not take the size");
    return;
  }
  PrepareBusyWorld(Form.FWorld, Form.FGame);
  RenderScene(Form.FWorld, *Form.FCanvas);
  for (auto _ : State) {
    Present(Form, Width, Height);
    while (Platform.PollEvent(Event)) {
    }
  }
}

void BM_PresentFrame(benchmark::State& State) {
  TimePresentation(State, [](TForm1& Form, int, int) { Form.PresentFrame(); });
}

void BM_PresentComposedOnCpu(benchmark::State& State) {
  TCompositor Compositor;
  TBitmap Screen;
  TimePresentation(State, [&](TForm1& Form, int Width, int Height) {
    Compositor.Compose(*Form.FBackBuffer, PictureRect(Width, Height), Screen, Width, Height);
    Form.Window().Present(Screen, TRect{0, 0, Width, Height});
  });
}

// Both ways of presenting at the window sizes compared, timed by the whole
// process's CPU, the renderer's threads with it.
void AtWindowSizes(benchmark::internal::Benchmark* Bench) {
  Bench->Args({1024, 768})
      ->Args({1920, 1080})
      ->Args({3840, 2160})
      ->MeasureProcessCPUTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_PresentFrame)->Apply(AtWindowSizes);
BENCHMARK(BM_PresentComposedOnCpu)->Apply(AtWindowSizes);
