#pragma once
#include <cmath>

// To the nearest integer, ties to even: how every drawn coordinate is rounded.
inline int RoundToInt(double V) { return static_cast<int>(std::nearbyint(V)); }
