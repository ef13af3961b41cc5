#pragma once
#include <SDL.h>

// Sizes the window so that its renderer's output is Width x Height physical
// pixels. SDL sizes windows in screen units, which differ from pixels by the
// display's scale on a high-DPI desktop.
void SdlSetClientPixels(SDL_Window* Window, SDL_Renderer* Renderer, int Width, int Height);
