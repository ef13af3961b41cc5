// The main thread's cost of putting one frame on the screen through the SDL
// backend, at three client sizes: from the finished back buffer to the
// presented window. Needs a display; bench/present.sh brings up a private one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/Application.h"
#include "app/Unit1.h"
#include "bench/BusyWorld.h"
#include "platform/sdl/SdlPlatform.h"
#include "render/Scene.h"

namespace {

void BM_PresentFrame(benchmark::State& State) {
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
    Form.PresentFrame();
    while (Platform.PollEvent(Event)) {
    }
  }
}

}  // namespace

BENCHMARK(BM_PresentFrame)->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
