#pragma once
#include <cstdint>

// One game controller as the program reads it, in the layout of the common
// console pad: four face buttons named by their labels (A at the bottom, B on
// the right, X on the left, Y at the top), two shoulder buttons, Start, the
// d-pad, the left stick and the right trigger.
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
  };
  uint32_t Buttons = 0;      // the TButton bits held down
  int16_t LeftX = 0;         // -32768 (left) .. 32767 (right)
  int16_t LeftY = 0;         // -32768 (up) .. 32767 (down)
  int16_t RightTrigger = 0;  // 0 (released) .. 32767 (pressed fully)

  bool IsDown(TButton Button) const { return (Buttons & Button) != 0; }
};
