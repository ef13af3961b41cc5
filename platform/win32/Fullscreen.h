#pragma once
#include <windows.h>

// F11, or Alt with Enter, switches a window between its framed self and a
// borderless window over the whole of its monitor (no change of display
// mode), and back to the place and size it had.
class TBorderlessFullscreen {
public:
  // Whether a key message asks for the switch: F11 pressed (not a repeat), or
  // Enter pressed while Alt is held.
  static bool IsToggleKey(UINT Message, WPARAM Key, LPARAM Flags);

  void Toggle(HWND Window);
  bool Active() const { return FActive; }

private:
  bool FActive = false;
  LONG_PTR FStyle = 0;  // the framed window's style
  WINDOWPLACEMENT FPlacement{};
};
