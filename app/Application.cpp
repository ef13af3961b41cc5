#include "app/Application.h"

#include "app/Unit1.h"
#include "platform/Platform.h"

bool TApplication::Step(TForm1& MainForm) {
  TEvent Event;
  while (!FTerminated && FPlatform.PollEvent(Event)) {
    switch (Event.Kind) {
      case TEvent::Close:
      case TEvent::Quit: MainForm.Close(); break;
      case TEvent::Paint: MainForm.FormPaint(); break;
      case TEvent::Resize: MainForm.FormResize(); break;
      case TEvent::KeyDown:
      case TEvent::Click: break;  // the game polls the keys instead
    }
  }
  if (FTerminated) return false;
  bool Done = true;
  if (OnIdle) OnIdle(Done);
  if (Done) FPlatform.Sleep(1);
  return !FTerminated;
}
