#pragma once
#include <string>

#include "game/World.h"

// The world's invariants after a whole frame. Returns an empty string when
// they hold, otherwise one line naming the first that does not.
std::string CheckWorld(const TWorld& World);
