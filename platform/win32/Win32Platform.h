#pragma once
#include <windows.h>

#include <string>

#include "platform/Platform.h"
#include "platform/shared/EventQueue.h"
#include "platform/win32/Win32WaveDevice.h"
#include "platform/win32/XInputLibrary.h"
#include "platform/win32/XInputPads.h"

// The platform on Windows: Win32 windows and messages, the asynchronous key
// state, the performance counter, GDI, winmm and XInput's controllers.
class TWin32Platform : public TPlatform {
public:
  static constexpr const wchar_t* MainWindowClass = L"GravlithsMainWindow";
  static constexpr const wchar_t* SplashWindowClass = L"GravlithsSplash";

  TWin32Platform();
  ~TWin32Platform() override;

  // Registers the window classes. Returns an empty string on success,
  // otherwise one line that says what failed.
  std::string Initialize();

  std::unique_ptr<TMainWindow> CreateMainWindow() override;
  std::unique_ptr<TSplashWindow> CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                    int ClientHeight) override;
  // Dispatches the waiting messages until one of them gives an event.
  bool PollEvent(TEvent& Event) override;
  bool WaitEvent(TEvent& Event, uint32_t TimeoutMs) override;
  std::string ExecutableFolder() override;
  bool IsKeyDown(int VirtualKey) override;
  std::span<const TGamepadState> Gamepads() override { return FPads.Read(GetTickCount64()); }
  TWaveDevice& WaveDevice() override { return FWaveDevice; }
  // With the system's imaging component (WIC).
  bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) override;
  int64_t PerformanceCounter() override;
  int64_t PerformanceFrequency() override;
  void Sleep(uint32_t Milliseconds) override;

  // For the window procedures.
  void PushEvent(const TEvent& Event) { FEvents.Push(Event); }
  HINSTANCE Instance() const { return FInstance; }

private:
  // Dispatches messages while there are any and no event has come of them.
  void DispatchWaiting();

  HINSTANCE FInstance;
  bool FRegistered = false;
  TEventQueue FEvents;
  TWin32WaveDevice FWaveDevice;
  TXInputLibrary FXInput;
  TXInputPads FPads{FXInput.GetState()};
};

// Puts a window's whole frame in the middle of the primary screen.
void CenterOnPrimaryScreen(HWND Window);
