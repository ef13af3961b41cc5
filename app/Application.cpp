/*
 * Drains the event queue into the handlers that are set, then makes one idle call, from which the
 * form simulates and draws a frame; termination stops both at once, leaving later events in the
 * queue.
 */
#include "app/Application.h"

#include "platform/Platform.h"

bool TApplication::Step() {
  TEvent Event;
  while (!FTerminated && FPlatform.PollEvent(Event)) {
    switch (Event.Kind) {
      case TEvent::Close:
      case TEvent::Quit:
        if (OnClose)
          OnClose();
        else
          Terminate();
        break;
      case TEvent::Paint:
        if (OnPaint) OnPaint();
        break;
      case TEvent::Resize:
        if (OnResize) OnResize();
        break;
      case TEvent::Deactivate:
        if (OnDeactivate) OnDeactivate();
        break;
      case TEvent::Screen:
        if (OnScreenChange) OnScreenChange();
        break;
      case TEvent::KeyDown:
        if (OnKeyDown) OnKeyDown(Event.Key);
        break;
      case TEvent::Click: break;  // the game polls the keys instead
    }
  }
  if (FTerminated) return false;
  // Starts true so that a loop without an idle handler sleeps instead of spinning.
  bool Done = true;
  if (OnIdle) OnIdle(Done);
  if (Done) FPlatform.Sleep(1);
  return !FTerminated;
}
