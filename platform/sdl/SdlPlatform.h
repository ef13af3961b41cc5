#pragma once
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlWaveDevice.h"
#include "platform/sdl/X11HeldKeys.h"

// The real platform, on SDL2.
class TSdlPlatform : public TPlatform {
public:
  TSdlPlatform() = default;
  ~TSdlPlatform() override;

  // Brings up SDL's video and its game controllers. Returns an empty string on success, otherwise one
  // line that says what is missing (no display reachable, for one).
  std::string Initialize();

  std::unique_ptr<TMainWindow> CreateMainWindow() override;
  std::unique_ptr<TSplashWindow> CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                    int ClientHeight) override;
  bool PollEvent(TEvent& Event) override;
  bool WaitEvent(TEvent& Event, uint32_t TimeoutMs) override;
  std::string ExecutableFolder() override;
  bool IsKeyDown(int VirtualKey) override;
  std::span<const TGamepadState> Gamepads() override { return FGamepads.Read(); }
  TWaveDevice& WaveDevice() override { return FWaveDevice.Queue(); }
  bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) override;
  int64_t PerformanceCounter() override;
  int64_t PerformanceFrequency() override;
  void Sleep(uint32_t Milliseconds) override;

private:
  // What every SDL event goes through on its way to the program: the
  // controllers' plugging is dealt with here, and a change of the main
  // window's fullscreen state noted.
  bool Take(const SDL_Event& E, TEvent& Event);

  bool FInitialized = false;
  bool FGraphicsLoaded = false;  // by the splash, ahead of the main window
  TSdlWaveDevice FWaveDevice;
  TSdlGamepads FGamepads;
  TX11HeldKeys FHeldKeys;
  bool FScreenChanged = false;  // a Screen event is due
};
