// Under Wine the desktop window exists a moment before the process that
// made it has published its display driver on it. A program whose first
// window is created in between stays without a driver for good: winmm
// creates one on its own thread when a wave device is opened, and the
// device then reports that there is no driver. With many test programs
// starting at once that moment is often hit, so each waits for the
// publication before its first test.
#include <windows.h>
#include <gtest/gtest.h>

namespace {

class TWineDesktopReady : public ::testing::Environment {
public:
  void SetUp() override {
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return;
    const HWND Desktop = GetDesktopWindow();
    constexpr DWORD PollMs = 10, LimitMs = 30000;
    for (DWORD Waited = 0; Waited < LimitMs && !GetPropW(Desktop, L"__wine_display_device_guid"); Waited += PollMs)
      Sleep(PollMs);
  }
};

[[maybe_unused]] const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new TWineDesktopReady);

}  // namespace
