#pragma once
#include <SDL.h>

#include <optional>

// What the window manager says of a window's fullscreen state, which may
// differ from SDL's own record of it: a desktop shortcut can make a window
// fullscreen, or end that, without SDL being told. Empty where the video
// driver offers no such query (no X11 window manager).
std::optional<bool> WindowManagerFullscreen(SDL_Window* Window);

// Asks the window manager to make the window fullscreen or to end that, as a
// desktop shortcut would; false where that cannot be asked.
bool RequestWindowManagerFullscreen(SDL_Window* Window, bool Fullscreen);
