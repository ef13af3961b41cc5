/*
 * Plays the operating system from memory: events come from a queue, pictures from a table of known
 * bytes, and the clock moves only when told to.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>

std::unique_ptr<TMainWindow> THeadlessPlatform::CreateMainWindow() {
  ++FMainWindowsCreated;
  return std::make_unique<THeadlessWindow>();
}

bool THeadlessPlatform::PollEvent(TEvent& Event) { return FEvents.Pop(Event); }

std::unique_ptr<TSplashWindow> THeadlessPlatform::CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                                     int ClientHeight) {
  // The window writes into this record by reference, so what an earlier splash window left must go
  // first.
  FLastSplash = {};
  FLastSplash.Caption = Caption;
  FLastSplash.Client = {ClientWidth, ClientHeight};
  return std::make_unique<THeadlessSplashWindow>(FLastSplash);
}

bool THeadlessPlatform::WaitEvent(TEvent& Event, uint32_t TimeoutMs) {
  if (PollEvent(Event)) return true;
  // One millisecond is 1,000,000 ticks, so a timeout of 16 adds 16,000,000.
  FCounter += static_cast<int64_t>(TimeoutMs) * (Frequency / 1000);
  return false;
}

bool THeadlessPlatform::DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  ++FDecodeRequests;
  for (const auto& [Bytes, Known] : FPictures) {
    // Both ends are given, so bytes that merely begin like a known picture do not match.
    if (std::equal(Bytes.begin(), Bytes.end(), Encoded.begin(), Encoded.end())) {
      Picture = Known;
      return true;
    }
  }
  Picture.SetSize(0, 0);
  return false;
}

void THeadlessPlatform::AddPicture(std::vector<uint8_t> Encoded, TBitmap Picture) {
  FPictures.emplace_back(std::move(Encoded), std::move(Picture));
}
