#pragma once
#include <functional>

class TPlatform;
class TForm1;

// The application object: runs the message loop, handing events to the main
// form and calling the idle handler whenever the queue is empty.
class TApplication {
public:
  explicit TApplication(TPlatform& Platform) : FPlatform(Platform) {}

  // Called whenever the event queue is empty; a handler that leaves Done false
  // is called again at once, one that sets it true waits for the next event.
  std::function<void(bool& Done)> OnIdle;

  // One pass of the message loop: every pending event to the main form,
  // then the idle handler, and a 1 ms sleep when the handler is done. False
  // once the main form has closed; run back to back, the passes are the
  // message loop.
  bool Step(TForm1& MainForm);
  // Ends the loop once the current frame has finished.
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }

private:
  TPlatform& FPlatform;
  bool FTerminated = false;
};
