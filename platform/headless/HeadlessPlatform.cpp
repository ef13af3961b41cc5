#include "platform/headless/HeadlessPlatform.h"

std::unique_ptr<TMainWindow> THeadlessPlatform::CreateMainWindow() { return std::make_unique<THeadlessWindow>(); }

bool THeadlessPlatform::PollEvent(TEvent& Event) {
  if (FEvents.empty()) return false;
  Event = FEvents.front();
  FEvents.pop_front();
  return true;
}

std::unique_ptr<TSplashWindow> THeadlessPlatform::CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                                     int ClientHeight) {
  FLastSplash = {};
  FLastSplash.Caption = Caption;
  FLastSplash.Client = {ClientWidth, ClientHeight};
  return std::make_unique<THeadlessSplashWindow>(FLastSplash);
}

bool THeadlessPlatform::WaitEvent(TEvent& Event, uint32_t TimeoutMs) {
  if (PollEvent(Event)) return true;
  FCounter += static_cast<int64_t>(TimeoutMs) * (Frequency / 1000);
  return false;
}
