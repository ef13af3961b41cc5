#pragma once

// The Enter of Alt+Enter switches the screen and nothing else: from that
// press on, Enter counts as up for the game until it has been let go. The
// backend says when Alt+Enter switched and what it learns of Enter as it
// takes its events; asking whether a key is down changes nothing.
class TAltEnterFilter {
public:
  // Alt+Enter has switched the screen, or is down and will.
  void HoldBack() { FHeldBack = true; }
  // Enter's state as the backend takes its events: once up, it counts again.
  void SeeEnter(bool Down) { FHeldBack = FHeldBack && Down; }
  // Whether the key counts as down for the game, Down being what the system says.
  bool Counts(int VirtualKey, bool Down) const;

private:
  bool FHeldBack = false;
};
