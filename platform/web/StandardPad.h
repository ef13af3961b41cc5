#pragma once
#include "platform/Gamepad.h"

// One pad in the browser's standard layout as the page reads it
// (page/Gamepads.js); the page writes these numbers in this order.
struct TStandardPad {
  double Pressed = 0;       // bit i set: the layout's button i is pressed
  double LeftX = 0;         // axes[0]: -1 (left) .. 1 (right)
  double LeftY = 0;         // axes[1]: -1 (up) .. 1 (down)
  double RightTrigger = 0;  // the value of button 7: 0 .. 1
  double Index = 0;         // the browser's index of the pad: a whole number, 0 .. 2^32 - 1
};
static_assert(sizeof(TStandardPad) == 5 * sizeof(double), "the page writes five numbers a pad");

// A pad of the standard layout as the program reads controllers: buttons 0
// to 3 A, B, X and Y, 4 and 5 the shoulders, 8 Back, 9 Start, 12, 14 and 15
// the d-pad's up, left and right; the stick and the trigger with a play of
// a quarter of their travel. The pad's Id is the browser's index, which
// stays with the pad while it is connected; its place among the pads the
// page lists moves up when one before it drops out.
TGamepadState GamepadStateOf(const TStandardPad& Pad);
