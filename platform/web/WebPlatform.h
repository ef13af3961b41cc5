#pragma once
#include <emscripten/html5.h>

#include <functional>

#include "platform/Platform.h"
#include "platform/shared/EventQueue.h"
#include "platform/shared/TouchControls.h"
#include "platform/web/WebGamepads.h"
#include "platform/web/WebKeys.h"
#include "platform/web/WebWaveDevice.h"

// The platform of a page. Nothing here may block the page: waiting for an
// event returns at once, sleeping does nothing (the wait for the next
// animation frame gives the processor up instead), and the program runs one
// step per animation frame. Keys and clicks come from the page's events,
// and the fingers on a touch screen hold its buttons and tap as clicks;
// keys and fingers are released when the page loses the focus or is hidden.
// Game controllers are read as the page finds them at each frame.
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
  // A page has no folder of its own to read files from.
  std::string ExecutableFolder() override { return {}; }
  bool IsKeyDown(int VirtualKey) override { return FKeys.IsDown(VirtualKey); }
  bool IsScreenTouched() override { return FTouch.StartHeld(); }
  uint32_t TouchButtonsHeld() override { return FTouch.HeldButtons(); }
  std::span<const TGamepadState> Gamepads() override { return FGamepads.Read(); }
  TWaveDevice& WaveDevice() override { return FWaveDevice.Queue(); }
  bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) override;
  bool DecodingPicture() override;
  int64_t PerformanceCounter() override;
  int64_t PerformanceFrequency() override { return CounterFrequency; }
  void Sleep(uint32_t) override {}

  // Never returns: the call unwinds into the page's loop, and the steps run
  // on the animation frames. When the program has ended, so has the loop,
  // and the page says so; a key or a click starts the program afresh, as a
  // new launch would.
  int RunProgram(const std::function<TProgramStep()>& Start) override;

private:
  static constexpr int64_t CounterFrequency = 1'000'000;  // microseconds

  // Starts the program and its loop of steps; simulating an endless loop
  // unwinds the caller, as a call from the program's start wants.
  void StartProgram(bool SimulateEndlessLoop);
  void AnimationFrame();

  static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* Event, void* Self);
  static EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* Event, void* Self);
  static EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* Event, void* Self);
  static EM_BOOL OnTouch(int Type, const EmscriptenTouchEvent* Event, void* Self);
  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* Self);
  static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* Event, void* Self);

  // The page lost the focus or was hidden: every key and finger let go, and
  // the program told.
  void Deactivate();

  TKeyStates FKeys;
  TTouchControls FTouch;  // shown from the start on a touch screen
  TWebGamepads FGamepads;
  TWebWaveDevice FWaveDevice;

  TEventQueue FEvents;
  TClientSize FPaintedSize;  // the stage's size when last drawn

  std::function<TProgramStep()> FStart;
  TProgramStep FStep;  // empty once the program has ended
};
