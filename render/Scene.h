#pragma once
#include "game/World.h"
#include "render/Canvas.h"

// Draws one whole frame of the world into the back buffer's canvas.
void RenderScene(const TWorld& World, TCanvas& Canvas);

// The notice over the frozen playfield of a paused game: "PAUSED" at the
// playfield's centre and the key that continues beneath it, in the colours
// of the game-over screen.
void DrawPauseNotice(TCanvas& Canvas);
