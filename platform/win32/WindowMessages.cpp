#include "platform/win32/WindowMessages.h"

#include "platform/win32/Win32Platform.h"

namespace {

constexpr LPARAM AlreadyDown = LPARAM{1} << 30;  // the key message's previous state: a repeat

}  // namespace

bool EventOfMessage(UINT Message, WPARAM WParam, LPARAM LParam, TEvent& Event) {
  switch (Message) {
    case WM_PAINT: Event = {TEvent::Paint, 0}; return true;
    case WM_SIZE: Event = {TEvent::Resize, 0}; return true;
    case WM_KILLFOCUS: Event = {TEvent::Deactivate, 0}; return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:  // with Alt held, or F10
      if (LParam & AlreadyDown) return false;
      Event = {TEvent::KeyDown, static_cast<int>(WParam)};
      return true;
    case WM_LBUTTONUP: Event = {TEvent::Click, 0}; return true;
    // A window is closed by the program, when it is done with it.
    case WM_CLOSE: Event = {TEvent::Close, 0}; return true;
    case WM_ENDSESSION:
      if (!WParam) return false;  // the session goes on
      Event = {TEvent::Quit, 0};
      return true;
    default: return false;
  }
}

LRESULT PassOnMessage(TWin32Platform& Platform, HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  TEvent Event;
  if (!EventOfMessage(Message, WParam, LParam, Event)) return DefWindowProcW(Window, Message, WParam, LParam);
  Platform.PushEvent(Event);
  // A system key keeps its meaning to the system: Alt+F4 closes the window.
  if (Message == WM_SYSKEYDOWN) return DefWindowProcW(Window, Message, WParam, LParam);
  return 0;
}
