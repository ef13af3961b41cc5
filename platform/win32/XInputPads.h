#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/Gamepad.h"
#include "platform/win32/XInputLibrary.h"

// The four controller slots of XInput, read on every call. Reading a slot
// with no controller is slow, so a slot found empty is asked again only
// once a second has passed; a controller plugged in meanwhile is found then.
// A controller pulled out is gone from the very read that finds it missing,
// and with it everything it held.
class TXInputPads {
public:
  static constexpr uint64_t EmptySlotRetryMs = 1000;

  // Without XInputGetState (null) there are never any controllers.
  explicit TXInputPads(TXInputGetState GetState) : FGetState(GetState) {}

  // The controllers in the slots at NowMs, a clock in milliseconds, in the
  // order of their slots. Allocates nothing.
  std::span<const TGamepadState> Read(uint64_t NowMs);

private:
  struct TSlot {
    bool Connected = false;
    uint64_t RetryAtMs = 0;  // when an empty slot is next asked
  };

  TXInputGetState FGetState;
  std::array<TSlot, XUSER_MAX_COUNT> FSlots{};
  std::array<TGamepadState, XUSER_MAX_COUNT> FStates{};  // the connected slots', packed at the front
};

// One XInput controller's state as the program reads controllers.
TGamepadState GamepadStateOf(const XINPUT_GAMEPAD& Pad);
