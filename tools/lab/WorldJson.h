#pragma once
#include <string>

#include "game/World.h"

// One line of JSON that sums up the world after a frame.
std::string WorldJson(long long Frame, const TWorld& World);
