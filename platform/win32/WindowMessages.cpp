#include "platform/win32/WindowMessages.h"

#include "platform/win32/Win32Platform.h"

bool EventOfMessage(UINT Message, WPARAM WParam, TEvent& Event) {
  switch (Message) {
    case WM_PAINT: Event = {TEvent::Paint, 0}; return true;
    case WM_SIZE: Event = {TEvent::Resize, 0}; return true;
    case WM_KILLFOCUS: Event = {TEvent::Deactivate, 0}; return true;
    case WM_KEYDOWN: Event = {TEvent::KeyDown, static_cast<int>(WParam)}; return true;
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
  if (!EventOfMessage(Message, WParam, Event)) return DefWindowProcW(Window, Message, WParam, LParam);
  Platform.PushEvent(Event);
  return 0;
}
