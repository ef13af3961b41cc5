#pragma once
#include <span>

#include "game/World.h"
#include "render/Canvas.h"

// Strokes an outline given in model units twice: a 4-pixel pen in the glow
// colour, then a 1-pixel pen in the line colour. Leaves the pen at Color,
// width 1, and the brush clear; fewer than two points draw nothing and leave
// the canvas state alone. Each device point is round(Position + rotated and
// scaled point), ties to even. Allocates nothing; an outline longer than the
// game's own (over 64 points) is stroked as overlapping polylines plus the
// closing edge, which lights the same pixels.
void DrawShape(TCanvas& Canvas, std::span<const TVec2> Points, TVec2 Position, double Angle, double Scale, bool Closed,
               TColor GlowColor, TColor Color);
