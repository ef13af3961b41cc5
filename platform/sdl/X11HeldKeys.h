#pragma once
#include <SDL.h>

#include <bitset>

struct _XDisplay;

// The keys that X holds down and SDL does not know of. SDL forgets what is
// held when the keyboard focus leaves the program's windows (the splash
// going before the game window has the focus), and a key still held then
// reaches the game window only with X's first repeat, as a new press. So as
// the game window is made, each game key X has down and SDL has not counts
// as down until X has it up or SDL has it again.
class TX11HeldKeys {
public:
  // Takes the keys down through the window's X display; none off X11.
  void Take(SDL_Window* Window);
  // Asks X again while any such key is held, and lets go those it has up or
  // SDL has down.
  void Refresh();
  bool IsDown(int VirtualKey) const;

private:
  // Sets FDown to the game keys X has down and SDL has not, among those of
  // Keep.
  void Query(const std::bitset<256>& Keep);

  _XDisplay* FDisplay = nullptr;
  std::bitset<256> FDown;  // by virtual-key code
};
