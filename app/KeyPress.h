#pragma once

// A key that acts once per press, not in every frame it is held: told the
// key's state each frame, as TKeyState counts it, it reports the frame in
// which the key went down.
class TKeyPress {
public:
  bool Pressed(bool Down) {
    const bool Edge = Down && !FWasDown;
    FWasDown = Down;
    return Edge;
  }

private:
  bool FWasDown = false;
};
