#pragma once
#include <cstdint>

// One game controller as the program reads it, in the layout of the common
// console pad: four face buttons named by their labels (A at the bottom, B on
// the right, X on the left, Y at the top), two shoulder buttons, Start, Back,
// the d-pad, the left stick and the right trigger. Each backend reports its
// devices' controls here as fractions of their full travel, with the play
// around the rest position that the device's own interface documents.
struct TGamepadState {
  enum TButton : uint32_t {
    ButtonA = 1u << 0,
    ButtonB = 1u << 1,
    ButtonX = 1u << 2,
    ButtonY = 1u << 3,
    LeftShoulder = 1u << 4,
    RightShoulder = 1u << 5,
    Start = 1u << 6,
    DPadUp = 1u << 7,
    DPadLeft = 1u << 8,
    DPadRight = 1u << 9,
    Back = 1u << 10,
  };
  // How far the stick and the trigger move from rest before they count, in
  // the same fractions as their positions.
  struct TDeadZones {
    double Stick = 0;
    double Trigger = 0;
  };
  uint32_t Buttons = 0;     // the TButton bits held down
  double LeftX = 0;         // -1 (left) .. 1 (right)
  double LeftY = 0;         // -1 (up) .. 1 (down)
  double RightTrigger = 0;  // 0 (released) .. 1 (pressed fully)
  TDeadZones DeadZones;
  // The backend's name for the device, the same in every read while it
  // stays connected; one that drops out is missing from at least one read
  // before it comes back, under the same name or another.
  uint32_t Id = 0;

  bool IsDown(TButton Button) const { return (Buttons & Button) != 0; }
};
