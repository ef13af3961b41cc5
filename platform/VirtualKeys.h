#pragma once

// The keys the game reads, by their Windows virtual-key codes. Spelt vkName,
// not VK_NAME: <windows.h> defines those as macros.
enum TVirtualKey : int {
  vkReturn = 0x0D,
  vkShift = 0x10,    // either Shift key
  vkControl = 0x11,  // either Ctrl key
  vkPause = 0x13,
  vkEscape = 0x1B,
  vkSpace = 0x20,
  vkLeft = 0x25,
  vkUp = 0x26,
  vkRight = 0x27,
  vkDown = 0x28,
  vkA = 0x41,
  vkD = 0x44,
  vkH = 0x48,
  vkM = 0x4D,
  vkP = 0x50,
  vkW = 0x57,
};
