#pragma once
#include <span>

#include "platform/Gamepad.h"

// What the game controllers ask of the game: the worth of the five key flags,
// the start action of the title and game-over screens, and the pause of a
// game in play.
struct TPadKeys {
  bool Left = false;
  bool Right = false;
  bool Thrust = false;
  bool Fire = false;
  bool Hyper = false;
  bool Start = false;
  bool Pause = false;
  bool operator==(const TPadKeys&) const = default;
};

// Left stick or d-pad left and right turn; A or the right trigger fires; B,
// the stick pushed up or d-pad up thrusts; Y, X or a shoulder button is
// hyperspace; Start or A starts a game; Start or Back pauses a game in play
// and resumes it. The stick and the trigger count once they are past the
// dead zones their device reports.
TPadKeys PadKeysOf(const TGamepadState& Pad);

// Every controller at once: a flag is set when any of them sets it.
TPadKeys PadKeysOf(std::span<const TGamepadState> Pads);
