#pragma once
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/HeadlessSplashWindow.h"
#include "platform/headless/HeadlessWaveDevice.h"
#include "platform/shared/EventQueue.h"
#include "render/Presentation.h"

// A window that records what is presented to it instead of showing it: the
// picture it would show, composed in memory.
class THeadlessWindow : public TMainWindow {
public:
  void SetCaption(std::string_view Caption) override { FCaption = Caption; }
  void SetIcon(std::span<const uint8_t>) override {}  // nowhere to show one
  void SetClientSize(int Width, int Height) override { FClient = {Width, Height}; }
  void CenterOnScreen() override { FCentered = true; }
  void Show() override {}
  TClientSize ClientSize() const override { return FClient; }
  bool HasKeyboardFocus() const override { return FFocused; }
  void Present(const TBitmap& Back, const TRect& Picture) override {
    ++FPresentations;
    FCompositor.Compose(Back, Picture, FScreen, FClient.Width, FClient.Height);
  }
  // The test plays the backend that reports the change (a Screen event).
  void ToggleFullscreen() override { FFullscreen = !FFullscreen; }
  bool IsFullscreen() const override { return FFullscreen; }
  void ShowPointer(bool Shown) override { FPointerShown = Shown; }

  // Script and inspection, for tests and the lab.
  void SetFocus(bool Focused) { FFocused = Focused; }
  const std::string& Caption() const { return FCaption; }
  bool Centered() const { return FCentered; }
  int Presentations() const { return FPresentations; }
  bool PointerShown() const { return FPointerShown; }
  // The client area as the last presentation left it; empty before the first.
  const TBitmap& Screen() const { return FScreen; }

private:
  std::string FCaption;
  TClientSize FClient;
  bool FCentered = false;
  bool FFocused = true;
  bool FFullscreen = false;
  bool FPointerShown = true;
  int FPresentations = 0;
  TCompositor FCompositor;
  TBitmap FScreen;
};

// Scripted keys, a settable clock and a queue of scripted events.
class THeadlessPlatform : public TPlatform {
public:
  static constexpr int64_t Frequency = 1'000'000'000;

  std::unique_ptr<TMainWindow> CreateMainWindow() override;
  // The splash window records what it is given in LastSplash.
  std::unique_ptr<TSplashWindow> CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                    int ClientHeight) override;
  bool PollEvent(TEvent& Event) override;
  // With the queue empty, the clock moves on by the whole timeout.
  bool WaitEvent(TEvent& Event, uint32_t TimeoutMs) override;
  std::string ExecutableFolder() override {
    ++FExecutableFolderQueries;
    return FExecutableFolder;
  }
  bool IsKeyDown(int VirtualKey) override { return VirtualKey >= 0 && VirtualKey < 256 && FKeys[VirtualKey]; }
  // Untouched unless a test puts a finger down.
  bool IsScreenTouched() override { return FScreenTouched; }
  uint32_t TouchButtonsHeld() override { return FTouchButtons; }
  std::span<const TGamepadState> Gamepads() override { return FGamepads; }
  // Like a machine without sound: the device refuses to open until a test
  // sets its open result to WaveNoError; then it plays in real time.
  THeadlessWaveDevice& WaveDevice() override { return FWaveDevice; }
  // Knows only the pictures it was handed by AddPicture, byte for byte; any
  // other bytes fail as a damaged picture would.
  bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) override;
  int64_t PerformanceCounter() override { return FCounter; }
  int64_t PerformanceFrequency() override { return Frequency; }
  void Sleep(uint32_t Milliseconds) override { FSleptMs += Milliseconds; }

  void SetKey(int VirtualKey, bool Down) { FKeys[static_cast<size_t>(VirtualKey)] = Down; }
  void ReleaseAllKeys() { FKeys.reset(); }
  void SetScreenTouched(bool Touched) { FScreenTouched = Touched; }
  void SetTouchButtons(uint32_t Held) { FTouchButtons = Held; }
  void SetGamepads(std::vector<TGamepadState> Pads) { FGamepads = std::move(Pads); }
  void SetCounter(int64_t Ticks) { FCounter = Ticks; }
  void AdvanceSeconds(double Seconds) { FCounter += static_cast<int64_t>(Seconds * Frequency); }
  void PushEvent(const TEvent& Event) { FEvents.Push(Event); }
  uint64_t SleptMs() const { return FSleptMs; }
  void SetExecutableFolder(std::string Folder) { FExecutableFolder = std::move(Folder); }
  // From now on, these encoded bytes decode to Picture.
  void AddPicture(std::vector<uint8_t> Encoded, TBitmap Picture);
  int ExecutableFolderQueries() const { return FExecutableFolderQueries; }
  int MainWindowsCreated() const { return FMainWindowsCreated; }
  int DecodeRequests() const { return FDecodeRequests; }
  // What the last splash window was given; it outlives the window.
  const THeadlessSplashRecord& LastSplash() const { return FLastSplash; }

private:
  std::bitset<256> FKeys;
  bool FScreenTouched = false;
  uint32_t FTouchButtons = 0;
  std::vector<TGamepadState> FGamepads;
  int64_t FCounter = 0;
  uint64_t FSleptMs = 0;
  TEventQueue FEvents;
  THeadlessWaveDevice FWaveDevice{WaveNoDevice};
  std::string FExecutableFolder;
  int FExecutableFolderQueries = 0;
  int FMainWindowsCreated = 0;
  int FDecodeRequests = 0;
  THeadlessSplashRecord FLastSplash;
  std::vector<std::pair<std::vector<uint8_t>, TBitmap>> FPictures;
};
