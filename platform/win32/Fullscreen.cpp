/*
 * Makes a window borderless over its whole monitor on one call and restores the saved style and
 * placement on the next.
 */
#include "platform/win32/Fullscreen.h"

void TBorderlessFullscreen::Toggle(HWND Window) {
  if (!FActive) {
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof(Monitor);
    FPlacement.length = sizeof(FPlacement);
    // If either query fails, the window has not been touched yet and stays framed.
    if (!GetWindowPlacement(Window, &FPlacement) ||
        !GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST), &Monitor))
      return;
    FStyle = GetWindowLongPtrW(Window, GWL_STYLE);
    SetWindowLongPtrW(Window, GWL_STYLE, FStyle & ~WS_OVERLAPPEDWINDOW);
    const RECT& Area = Monitor.rcMonitor;
    SetWindowPos(Window, HWND_TOP, Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top,
                 SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    FActive = true;
  } else {
    SetWindowLongPtrW(Window, GWL_STYLE, FStyle);
    SetWindowPlacement(Window, &FPlacement);
    // Nothing moves here: the call makes Windows work out the frame again for the restored style.
    SetWindowPos(Window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    FActive = false;
  }
}
