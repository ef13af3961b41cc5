#pragma once
#include <bitset>
#include <cstdint>
#include <vector>

#include "app/GamepadKeys.h"
#include "platform/Gamepad.h"

class TPlatform;

// The keys and the game controllers' buttons as the shell reads them, once a
// frame. A key or button that was already down when it came to the game (a
// key pressed in another window, a controller plugged in or coming back with
// a button held, the Enter of Alt+Enter) is held back: it counts as up until
// a read sees it let go. So whatever acts once per press (TKeyPress) acts
// only for a press the game saw begin.
class TKeyState {
public:
  // Reads every key of GameKeys and ScreenKeys, the touch buttons as the
  // keys they stand for, and every controller.
  // Allocates only when more controllers are there than ever before.
  void Read(TPlatform& Platform);

  // Whether the key counts as down in the last read; false for a key that
  // is not read.
  bool IsDown(int VirtualKey) const;
  // What the controllers ask of the game in the last read, their held-back
  // buttons left out.
  const TPadKeys& Pads() const { return FPads; }

  // Holds back every key and button that the last read found down until it
  // is seen up: the window has come, or is without the focus, and what is
  // held then is not the game's.
  void HoldBackAll();
  // Holds back one key until it is seen up.
  void HoldBack(int VirtualKey);

private:
  struct TPadSeen {
    uint32_t Id = 0;
    uint32_t HeldBack = 0;  // TGamepadState::TButton bits
  };

  std::bitset<256> FDown;           // as the platform says
  std::bitset<256> FHeldBack;       // down, but not the game's yet
  std::vector<TPadSeen> FPadsSeen;  // the controllers of the last read
  std::vector<TPadSeen> FPadsNow;
  std::vector<TGamepadState> FCounted;  // the controllers less their held-back buttons
  TPadKeys FPads;
};
