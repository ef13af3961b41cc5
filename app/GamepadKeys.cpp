/*
 * Maps each controller's state to game flags, then merges the controllers by OR, so none can
 * cancel another's input; without controllers every flag is false.
 */
#include "app/GamepadKeys.h"

TPadKeys PadKeysOf(const TGamepadState& Pad) {
  using B = TGamepadState;
  TPadKeys Keys;
  const TGamepadState::TDeadZones& Play = Pad.DeadZones;
  // The comparison is strict, so a stick exactly at the dead zone still counts as at rest; stick
  // left with d-pad right sets both turn flags.
  Keys.Left = Pad.LeftX < -Play.Stick || Pad.IsDown(B::DPadLeft);
  Keys.Right = Pad.LeftX > Play.Stick || Pad.IsDown(B::DPadRight);
  Keys.Thrust = Pad.LeftY < -Play.Stick || Pad.IsDown(B::DPadUp) || Pad.IsDown(B::ButtonB);
  Keys.Fire = Pad.RightTrigger > Play.Trigger || Pad.IsDown(B::ButtonA);
  Keys.Hyper =
      Pad.IsDown(B::ButtonY) || Pad.IsDown(B::ButtonX) || Pad.IsDown(B::LeftShoulder) || Pad.IsDown(B::RightShoulder);
  Keys.Start = Pad.IsDown(B::Start) || Pad.IsDown(B::ButtonA);
  Keys.Pause = Pad.IsDown(B::Start) || Pad.IsDown(B::Back);
  return Keys;
}

TPadKeys PadKeysOf(std::span<const TGamepadState> Pads) {
  TPadKeys All;
  for (const TGamepadState& Pad : Pads) {
    const TPadKeys Keys = PadKeysOf(Pad);
    All.Left |= Keys.Left;
    All.Right |= Keys.Right;
    All.Thrust |= Keys.Thrust;
    All.Fire |= Keys.Fire;
    All.Hyper |= Keys.Hyper;
    All.Start |= Keys.Start;
    All.Pause |= Keys.Pause;
  }
  return All;
}
