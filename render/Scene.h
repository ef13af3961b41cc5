#pragma once
#include "game/World.h"
#include "render/Canvas.h"

// Draws one whole frame of the world into the back buffer's canvas.
void RenderScene(const TWorld& World, TCanvas& Canvas);
