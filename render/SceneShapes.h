#pragma once
#include <array>

#include "game/World.h"

// The outlines of the scene in model units: one unit is the object's radius,
// +x points forward, y grows downwards. The tables are laid out by hand.

// clang-format off
inline constexpr std::array<TVec2, 5> ShipShape{{
    {1, 0}, {-0.75, -0.6}, {-0.45, -0.25}, {-0.45, 0.25}, {-0.75, 0.6},
}};

inline constexpr std::array<TVec2, 3> FlameShape{{
    {-0.5, -0.25}, {-1.15, 0}, {-0.5, 0.25},
}};

// An open line round the flat hexagon, then once more across its middle.
inline constexpr std::array<TVec2, 8> UFOBodyShape{{
    {-1, 0}, {-0.45, 0.35}, {0.45, 0.35}, {1, 0}, {0.45, -0.35}, {-0.45, -0.35}, {-1, 0}, {1, 0},
}};

// An open line over the hull's upper edge.
inline constexpr std::array<TVec2, 4> UFOCabinShape{{
    {-0.45, -0.35}, {-0.25, -0.7}, {0.25, -0.7}, {0.45, -0.35},
}};

// Four irregular ten-corner outlines, chosen by a Gravlith's ShapeType.
inline constexpr std::array<std::array<TVec2, 10>, 4> GravlithShapes{{
    {{{0, -1}, {0.55, -0.85}, {0.95, -0.35}, {0.8, 0.2}, {0.95, 0.65},
      {0.35, 0.95}, {-0.25, 0.85}, {-0.85, 0.65}, {-0.95, 0}, {-0.6, -0.75}}},
    {{{0.2, -0.95}, {0.85, -0.6}, {0.6, -0.1}, {0.95, 0.35}, {0.5, 0.9},
      {-0.1, 0.7}, {-0.65, 0.95}, {-0.95, 0.3}, {-0.7, -0.2}, {-0.85, -0.75}}},
    {{{-0.3, -0.95}, {0.4, -0.9}, {0.95, -0.45}, {0.85, 0.15}, {0.45, 0.4},
      {0.65, 0.85}, {-0.15, 0.95}, {-0.8, 0.6}, {-0.95, -0.15}, {-0.5, -0.45}}},
    {{{0.1, -0.95}, {0.75, -0.75}, {0.95, -0.15}, {0.7, 0.5}, {0.2, 0.95},
      {-0.35, 0.9}, {-0.9, 0.5}, {-0.65, 0}, {-0.95, -0.55}, {-0.4, -0.85}}},
}};
// clang-format on
