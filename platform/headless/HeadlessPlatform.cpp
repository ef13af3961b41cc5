#include "platform/headless/HeadlessPlatform.h"

std::unique_ptr<TMainWindow> THeadlessPlatform::CreateMainWindow() { return std::make_unique<THeadlessWindow>(); }

bool THeadlessPlatform::PollEvent(TEvent& Event) {
  if (FEvents.empty()) return false;
  Event = FEvents.front();
  FEvents.pop_front();
  return true;
}
