#pragma once

// The keys the game reads, by their Windows virtual-key codes. Spelt vkName,
// not VK_NAME: <windows.h> defines those as macros.
enum TVirtualKey : int {
  vkReturn = 0x0D,
  vkShift = 0x10,    // either Shift key
  vkControl = 0x11,  // either Ctrl key
  vkMenu = 0x12,     // either Alt key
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
  vkF11 = 0x7A,
};

// The keys of the game itself: steering, firing, starting, pausing, the
// sound and the end. A page keeps them from the browser's own use.
inline constexpr TVirtualKey GameKeys[] = {vkReturn, vkShift, vkControl, vkPause, vkEscape, vkSpace, vkLeft, vkUp,
                                           vkRight,  vkDown,  vkA,       vkD,     vkH,      vkM,     vkP,    vkW};

// The keys that switch between the window and fullscreen besides: F11, and
// Enter with Alt. In a page they are the browser's.
inline constexpr TVirtualKey ScreenKeys[] = {vkMenu, vkF11};
