/*
 * Polls the XInput slots and turns each connected pad into the program's own state, with buttons
 * remapped through a table and sticks and triggers scaled to fractions. Read fills an array held
 * by the object and returns a view of its front, so a later Read overwrites what an earlier span
 * shows.
 */
#include "platform/win32/XInputPads.h"

namespace {

// XInput's thumbsticks run from -32768 to 32767, upwards positive; its
// triggers from 0 to 255.
constexpr double ThumbTravel = 32768;
constexpr double TriggerTravel = 255;
constexpr TGamepadState::TDeadZones XInputDeadZones{XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE / ThumbTravel,
                                                    XINPUT_GAMEPAD_TRIGGER_THRESHOLD / TriggerTravel};

struct TButtonBinding {
  WORD XInput;
  TGamepadState::TButton Button;
};

constexpr TButtonBinding ButtonTable[] = {
    {XINPUT_GAMEPAD_A, TGamepadState::ButtonA},
    {XINPUT_GAMEPAD_B, TGamepadState::ButtonB},
    {XINPUT_GAMEPAD_X, TGamepadState::ButtonX},
    {XINPUT_GAMEPAD_Y, TGamepadState::ButtonY},
    {XINPUT_GAMEPAD_LEFT_SHOULDER, TGamepadState::LeftShoulder},
    {XINPUT_GAMEPAD_RIGHT_SHOULDER, TGamepadState::RightShoulder},
    {XINPUT_GAMEPAD_START, TGamepadState::Start},
    {XINPUT_GAMEPAD_BACK, TGamepadState::Back},
    {XINPUT_GAMEPAD_DPAD_UP, TGamepadState::DPadUp},
    {XINPUT_GAMEPAD_DPAD_LEFT, TGamepadState::DPadLeft},
    {XINPUT_GAMEPAD_DPAD_RIGHT, TGamepadState::DPadRight},
};

}  // namespace

TGamepadState GamepadStateOf(const XINPUT_GAMEPAD& Pad) {
  TGamepadState State;
  for (const TButtonBinding& Binding : ButtonTable)
    if (Pad.wButtons & Binding.XInput) State.Buttons |= Binding.Button;
  State.LeftX = Pad.sThumbLX / ThumbTravel;
  // The sign flips, so up is negative here: full up, 32767, gives about -0.99997 and full down,
  // -32768, gives 1.
  State.LeftY = -(Pad.sThumbLY / ThumbTravel);
  State.RightTrigger = Pad.bRightTrigger / TriggerTravel;
  State.DeadZones = XInputDeadZones;
  return State;
}

std::span<const TGamepadState> TXInputPads::Read(uint64_t NowMs) {
  if (!FGetState) return {};
  size_t Count = 0;
  for (DWORD Index = 0; Index < FSlots.size(); ++Index) {
    TSlot& Slot = FSlots[Index];
    // RetryAtMs starts at 0, so the first Read asks every slot; one found empty at 5000 is next
    // asked at 6000 or later.
    if (!Slot.Connected && NowMs < Slot.RetryAtMs) continue;
    XINPUT_STATE State{};
    Slot.Connected = FGetState(Index, &State) == ERROR_SUCCESS;
    if (Slot.Connected) {
      // This replaces the whole entry, so no button of an earlier read lingers, and Id has to be
      // set after it.
      FStates[Count] = GamepadStateOf(State.Gamepad);
      FStates[Count++].Id = Index;  // the slot's number: one gone is missing from this read
    } else {
      Slot.RetryAtMs = NowMs + EmptySlotRetryMs;
    }
  }
  return std::span<const TGamepadState>(FStates.data(), Count);
}
