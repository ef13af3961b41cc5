#pragma once
#include <emscripten/html5.h>

#include <array>
#include <functional>

#include "platform/Platform.h"
#include "platform/web/WebKeys.h"
#include "platform/web/WebWaveDevice.h"

// The platform of a page. Nothing here may block the page: waiting for an
// event returns at once, sleeping does nothing (the wait for the next
// animation frame gives the processor up instead), and the program runs one
// step per animation frame. Keys and clicks come from the page's events;
// keys are released when the page loses the focus or is hidden.
class TWebPlatform : public TPlatform {
public:
  TWebPlatform();
  ~TWebPlatform() override;
  TWebPlatform(const TWebPlatform&) = delete;
  TWebPlatform& operator=(const TWebPlatform&) = delete;

  std::unique_ptr<TMainWindow> CreateMainWindow() override;
  std::unique_ptr<TSplashWindow> CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                    int ClientHeight) override;
  bool PollEvent(TEvent& Event) override;
  bool WaitEvent(TEvent& Event, uint32_t TimeoutMs) override;
  void RequestQuit() override { Push({TEvent::Quit, 0}); }
  // A page has no folder of its own to read files from.
  std::string ExecutableFolder() override { return {}; }
  bool IsKeyDown(int VirtualKey) override { return FKeys.IsDown(VirtualKey); }
  TWaveDevice& WaveDevice() override { return FWaveDevice; }
  bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) override;
  bool DecodingPicture() override;
  int64_t PerformanceCounter() override;
  int64_t PerformanceFrequency() override { return CounterFrequency; }
  void Sleep(uint32_t) override {}

  // Returns at once: the steps run on the animation frames. When the
  // program has ended, so has the loop, and the page says so; a key or a
  // click starts the program afresh, as a new launch would.
  int RunProgram(const std::function<TProgramStep()>& Start) override;

private:
  static constexpr int64_t CounterFrequency = 1'000'000;  // microseconds

  void Push(const TEvent& Event);
  // Starts the program and its loop of steps; simulating an endless loop
  // unwinds the caller, as a call from the program's start wants.
  void StartProgram(bool SimulateEndlessLoop);
  void AnimationFrame();

  static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* Event, void* Self);
  static EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* Event, void* Self);
  static EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* Event, void* Self);
  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* Self);
  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* Event, void* Self);

  TKeyStates FKeys;
  TWebWaveDevice FWaveDevice;

  // A ring of pending events; more than a page sends between two frames.
  std::array<TEvent, 64> FEvents{};
  size_t FFirstEvent = 0;
  size_t FEventCount = 0;
  TClientSize FPaintedSize;  // the stage's size when last drawn

  std::function<TProgramStep()> FStart;
  TProgramStep FStep;  // empty once the program has ended
};
