#pragma once
#include <SDL.h>

#include <span>
#include <vector>

#include "platform/Gamepad.h"

// The game controllers on SDL's game-controller API: each one opened as it
// is plugged in (those already there come as plugged in at the start),
// closed as it goes, any number of them.
class TSdlGamepads {
public:
  TSdlGamepads() = default;
  ~TSdlGamepads() { Shutdown(); }
  TSdlGamepads(const TSdlGamepads&) = delete;
  TSdlGamepads& operator=(const TSdlGamepads&) = delete;

  // Brings up SDL's controller support; without it there are no controllers
  // and the program runs on as before.
  void Initialize();
  // Closes every controller and lets SDL's controller support go.
  void Shutdown();
  // Opens and closes controllers on SDL's plug events; ignores all others.
  void HandleEvent(const SDL_Event& Event);
  // The state of every open controller as SDL's last event pump left it.
  // Allocates nothing: the states' room changes only as controllers come and go.
  std::span<const TGamepadState> Read();

private:
  bool FInitialized = false;
  std::vector<SDL_GameController*> FControllers;
  std::vector<TGamepadState> FStates;  // one for each of FControllers
};
