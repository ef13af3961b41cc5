/*
 * Fetches the page's controllers into a buffer that grows on demand and translates each for the
 * game; the span returned views a member, so the next Read overwrites it.
 */
#include "platform/web/WebGamepads.h"

#include <algorithm>

#include "platform/web/WebCalls.h"

namespace {

size_t ReadInto(std::vector<TStandardPad>& Pads) {
  return static_cast<size_t>(GravlithsWebReadGamepads(Pads.data(), static_cast<int>(Pads.size())));
}

}  // namespace

std::span<const TGamepadState> TWebGamepads::Read() {
  size_t Count = ReadInto(FPads);
  if (Count > FPads.size()) {
    FPads.resize(Count);
    FStates.resize(Count);
    // Only the second read has room for all of them; its count is held to that room.
    Count = std::min(ReadInto(FPads), FPads.size());
  }
  for (size_t I = 0; I < Count; ++I) FStates[I] = GamepadStateOf(FPads[I]);
  return std::span<const TGamepadState>(FStates.data(), Count);
}
