#pragma once

// The keys the game reads, by their Windows virtual-key codes.
enum TVirtualKey : int {
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,    // either Shift key
  VK_CONTROL = 0x11,  // either Ctrl key
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_A = 0x41,
  VK_D = 0x44,
  VK_H = 0x48,
  VK_W = 0x57,
};
