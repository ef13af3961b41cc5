#pragma once
#include <span>

#include "platform/Gamepad.h"

// What the game controllers ask of the game: the worth of the five key flags
// and the start action of the title and game-over screens.
struct TPadKeys {
  bool Left = false;
  bool Right = false;
  bool Thrust = false;
  bool Fire = false;
  bool Hyper = false;
  bool Start = false;
  bool operator==(const TPadKeys&) const = default;
};

// A stick counts once it is further than this from its centre: SDL's
// controller documentation gives sticks as resting within about 8000 of it.
// A trigger rests at 0 with the same play and counts past the same distance.
constexpr int PadAxisDeadZone = 8000;

// Left stick or d-pad left and right turn; A or the right trigger fires; B,
// the stick pushed up or d-pad up thrusts; Y, X or a shoulder button is
// hyperspace; Start or A starts a game.
TPadKeys PadKeysOf(const TGamepadState& Pad);

// Every controller at once: a flag is set when any of them sets it.
TPadKeys PadKeysOf(std::span<const TGamepadState> Pads);
