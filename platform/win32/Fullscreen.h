#pragma once
#include <windows.h>

// Switches a window between its framed self and a borderless window over
// the whole of its monitor (no change of display mode), and back to the
// place and size it had.
class TBorderlessFullscreen {
public:
  void Toggle(HWND Window);
  bool Active() const { return FActive; }

private:
  bool FActive = false;
  LONG_PTR FStyle = 0;  // the framed window's style
  WINDOWPLACEMENT FPlacement{};
};
