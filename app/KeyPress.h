#pragma once

// A key that acts once per press, not in every frame it is held: told the
// key's state each frame, it reports the frame in which the key went down.
class TKeyPress {
public:
  bool Pressed(bool Down) {
    const bool Edge = Down && !FWasDown;
    FWasDown = Down;
    return Edge;
  }
  // Counts the key as held until it is next seen up: a key that goes down
  // while the state is not read does not act when the reading resumes.
  void Hold() { FWasDown = true; }

private:
  bool FWasDown = false;
};
