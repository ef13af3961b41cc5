#pragma once
#include <functional>

class TPlatform;

// The application object: runs the message loop, handing each event to the
// main form's handler for it and calling the idle handler whenever the queue
// is empty. The form sets its handlers when it is created and clears them
// when it is destroyed; the loop knows nothing else of it.
class TApplication {
public:
  explicit TApplication(TPlatform& Platform) : FPlatform(Platform) {}

  // Called whenever the event queue is empty; a handler that leaves Done false
  // is called again at once, one that sets it true after a 1 ms sleep.
  std::function<void(bool& Done)> OnIdle;
  // Part of the main window must be shown again.
  std::function<void()> OnPaint;
  // The main window's client area changed size.
  std::function<void()> OnResize;
  // The main window has lost the keyboard focus.
  std::function<void()> OnDeactivate;
  // The main window went fullscreen or back.
  std::function<void()> OnScreenChange;
  // A key went down (not a repeat of one held) over the main window.
  std::function<void(int Key)> OnKeyDown;
  // The main window or the program is asked to close; without a handler the
  // loop ends at once.
  std::function<void()> OnClose;

  // One pass of the message loop: every pending event to its handler, then
  // the idle handler, and a 1 ms sleep when the handler is done. False once
  // the loop has been terminated; run back to back, the passes are the
  // message loop.
  bool Step();
  // Ends the loop once the current frame has finished.
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }

private:
  TPlatform& FPlatform;
  bool FTerminated = false;
};
