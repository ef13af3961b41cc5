/*
 * Translates one pad's numbers from the page into the program's controller state, mapping buttons
 * through a table and copying the axes unchanged.
 */
#include "platform/web/StandardPad.h"

#include <cstdint>

namespace {

constexpr double StandardPlay = 0.25;
constexpr TGamepadState::TDeadZones StandardDeadZones{StandardPlay, StandardPlay};

struct TButtonBinding {
  int Index;  // in the standard layout
  TGamepadState::TButton Button;
};

// Layout buttons not listed are ignored here; button 7 arrives separately as RightTrigger.
constexpr TButtonBinding ButtonTable[] = {
    {0, TGamepadState::ButtonA},   {1, TGamepadState::ButtonB},      {2, TGamepadState::ButtonX},
    {3, TGamepadState::ButtonY},   {4, TGamepadState::LeftShoulder}, {5, TGamepadState::RightShoulder},
    {8, TGamepadState::Back},      {9, TGamepadState::Start},        {12, TGamepadState::DPadUp},
    {14, TGamepadState::DPadLeft}, {15, TGamepadState::DPadRight},
};

}  // namespace

TGamepadState GamepadStateOf(const TStandardPad& Pad) {
  // The bits arrive as a double and need an integer for masking: 4097 has bits 0 and 12 set,
  // giving ButtonA and DPadUp.
  const auto Pressed = static_cast<uint32_t>(Pad.Pressed);
  TGamepadState State;
  for (const TButtonBinding& Binding : ButtonTable)
    if (Pressed & (1u << Binding.Index)) State.Buttons |= Binding.Button;
  State.LeftX = Pad.LeftX;
  State.LeftY = Pad.LeftY;
  State.RightTrigger = Pad.RightTrigger;
  State.DeadZones = StandardDeadZones;
  State.Id = static_cast<uint32_t>(Pad.Index);
  return State;
}
