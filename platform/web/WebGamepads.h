#pragma once
#include <span>
#include <vector>

#include "platform/Gamepad.h"
#include "platform/web/StandardPad.h"

// The browser's pads in the standard layout, any number of them, as the
// page finds them now.
class TWebGamepads {
public:
  // Allocates only when more pads are there than ever before.
  std::span<const TGamepadState> Read();

private:
  std::vector<TStandardPad> FPads;
  std::vector<TGamepadState> FStates;  // one for each of FPads
};
