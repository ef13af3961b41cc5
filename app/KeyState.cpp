/*
 * Merges keyboard, touch and controllers into one state per frame, under a mask of what is held
 * back. Read refreshes the state and unmasks whatever it finds up, while the two hold-back methods
 * add to the mask. IsDown applies the mask when asked; the controllers' flags are worked out in
 * advance.
 */
#include "app/KeyState.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

namespace {

// The key each touch button holds, in the order of the buttons; a finger
// beside them holds Enter, the start key.
constexpr int TouchButtonKeys[TouchButtonCount] = {vkLeft, vkRight, vkUp, vkSpace, vkShift};
constexpr int TouchStartKey = vkReturn;

}  // namespace

void TKeyState::Read(TPlatform& Platform) {
  const uint32_t TouchButtons = Platform.TouchButtonsHeld();
  const bool TouchStart = Platform.IsScreenTouched();
  const auto Touched = [&](int Key) {
    if (Key == TouchStartKey && TouchStart) return true;
    for (int Button = 0; Button < TouchButtonCount; ++Button)
      if (TouchButtonKeys[Button] == Key && (TouchButtons & (1u << Button))) return true;
    return false;
  };
  const auto ReadKey = [&](int Key) {
    FDown[Key] = Platform.IsKeyDown(Key) || Touched(Key);
    if (!FDown[Key]) FHeldBack[Key] = false;
  };
  for (const int Key : GameKeys) ReadKey(Key);
  for (const int Key : ScreenKeys) ReadKey(Key);

  const std::span<const TGamepadState> Pads = Platform.Gamepads();
  if (FCounted.size() < Pads.size()) {
    FCounted.resize(Pads.size());
    FPadsNow.reserve(Pads.size());
    FPadsSeen.reserve(Pads.size());
  }
  FPadsNow.clear();
  for (size_t I = 0; I < Pads.size(); ++I) {
    const TGamepadState& Pad = Pads[I];
    const auto Seen = std::find_if(FPadsSeen.begin(), FPadsSeen.end(),
                                   [&Pad](const TPadSeen& Before) { return Before.Id == Pad.Id; });
    // A controller new to this read holds back whatever it holds already.
    const uint32_t HeldBefore = Seen == FPadsSeen.end() ? Pad.Buttons : Seen->HeldBack;
    // A bit stays held back only while its button stays down: 0110 held back with 0011 down leaves
    // 0010, and the dropped bit counts at its next press.
    FPadsNow.push_back({Pad.Id, HeldBefore & Pad.Buttons});
    FCounted[I] = Pad;
    FCounted[I].Buttons &= ~FPadsNow.back().HeldBack;
  }
  std::swap(FPadsSeen, FPadsNow);
  // FCounted never shrinks, so the span stops at the current count to leave out controllers that
  // have gone.
  FPads = PadKeysOf(std::span<const TGamepadState>(FCounted.data(), Pads.size()));
}

bool TKeyState::IsDown(int VirtualKey) const {
  return VirtualKey >= 0 && VirtualKey < 256 && FDown[VirtualKey] && !FHeldBack[VirtualKey];
}

void TKeyState::HoldBackAll() {
  FHeldBack |= FDown;
  for (size_t I = 0; I < FPadsSeen.size(); ++I) {
    FPadsSeen[I].HeldBack |= FCounted[I].Buttons;
    FCounted[I].Buttons = 0;
  }
  // Worked out again here so that Pads() loses these buttons now, not at the next read.
  FPads = PadKeysOf(std::span<const TGamepadState>(FCounted.data(), FPadsSeen.size()));
}

void TKeyState::HoldBack(int VirtualKey) {
  // The key may still be up in the last read, as its key-down event can arrive first.
  if (VirtualKey >= 0 && VirtualKey < 256) FHeldBack[VirtualKey] = true;
}
