/*
 * Runs the program inside a page, one step per animation frame, and turns browser events into the
 * program's events and held-input state. RunProgram keeps the start function, StartProgram makes
 * FStep from it, and AnimationFrame calls FStep until it gives a value. The static callbacks reach
 * the platform through Self, update FKeys and FTouch, and push into FEvents, which PollEvent takes
 * from. An empty FStep means that no program is running, and a key, click or touch then starts one
 * instead of being queued.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/PlatformFactory.h"
#include "platform/web/WebCalls.h"
#include "platform/web/WebMainWindow.h"
#include "platform/web/WebPictures.h"
#include "platform/web/WebSplashWindow.h"

namespace {

const char* const Window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
const char* const Canvas = "#screen";

}  // namespace

std::unique_ptr<TPlatform> CreatePlatform(std::string&) { return std::make_unique<TWebPlatform>(); }

// Keys and the mouse are listened for on the window, so the canvas needs no focus; touches on the
// canvas alone, since their targetX and targetY count from its corner.
TWebPlatform::TWebPlatform() {
  emscripten_set_keydown_callback(Window, this, false, &TWebPlatform::OnKeyDown);
  emscripten_set_keyup_callback(Window, this, false, &TWebPlatform::OnKeyUp);
  emscripten_set_mouseup_callback(Window, this, false, &TWebPlatform::OnMouseUp);
  emscripten_set_blur_callback(Window, this, false, &TWebPlatform::OnBlur);
  emscripten_set_visibilitychange_callback(this, false, &TWebPlatform::OnVisibility);
  emscripten_set_touchstart_callback(Canvas, this, false, &TWebPlatform::OnTouch);
  emscripten_set_touchmove_callback(Canvas, this, false, &TWebPlatform::OnTouch);
  emscripten_set_touchend_callback(Canvas, this, false, &TWebPlatform::OnTouch);
  emscripten_set_touchcancel_callback(Canvas, this, false, &TWebPlatform::OnTouch);
  FTouch.Show(GravlithsWebHasTouchScreen() != 0);
}

// The callbacks hold this object's address, so each one set in the constructor is taken off before
// the object goes.
TWebPlatform::~TWebPlatform() {
  emscripten_set_keydown_callback(Window, nullptr, false, nullptr);
  emscripten_set_keyup_callback(Window, nullptr, false, nullptr);
  emscripten_set_mouseup_callback(Window, nullptr, false, nullptr);
  emscripten_set_blur_callback(Window, nullptr, false, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
  emscripten_set_touchstart_callback(Canvas, nullptr, false, nullptr);
  emscripten_set_touchmove_callback(Canvas, nullptr, false, nullptr);
  emscripten_set_touchend_callback(Canvas, nullptr, false, nullptr);
  emscripten_set_touchcancel_callback(Canvas, nullptr, false, nullptr);
}

std::unique_ptr<TMainWindow> TWebPlatform::CreateMainWindow() { return std::make_unique<TWebMainWindow>(FTouch); }

std::unique_ptr<TSplashWindow> TWebPlatform::CreateSplashWindow(std::string_view, int ClientWidth, int ClientHeight) {
  return std::make_unique<TWebSplashWindow>(ClientWidth, ClientHeight);
}

bool TWebPlatform::PollEvent(TEvent& Event) {
  // A stage that changed size must be drawn again.
  const TClientSize Size{GravlithsWebClientWidth(), GravlithsWebClientHeight()};
  // The new size is noted at once, so one change queues one Paint however often the program polls.
  if (Size.Width != FPaintedSize.Width || Size.Height != FPaintedSize.Height) {
    FPaintedSize = Size;
    FEvents.Push({TEvent::Paint, 0});
  }
  return FEvents.Pop(Event);
}

bool TWebPlatform::WaitEvent(TEvent& Event, uint32_t) { return PollEvent(Event); }

bool TWebPlatform::DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  return PagePictures().Decode(Encoded, Picture);
}

bool TWebPlatform::DecodingPicture() { return PagePictures().Decoding(); }

// The product is rounded down: 16.6667 milliseconds times 1000 gives 16666.
int64_t TWebPlatform::PerformanceCounter() {
  // The page's clock, in microseconds since the page opened; it never goes back.
  return static_cast<int64_t>(std::floor(emscripten_get_now() * (CounterFrequency / 1000)));
}

int TWebPlatform::RunProgram(const std::function<TProgramStep()>& Start) {
  // Kept because a key, click or touch after the program's end calls it again.
  FStart = Start;
  StartProgram(true);
  return 0;  // not reached: the page goes on running the steps
}

// The event handlers pass false, because they must still return their answer to the browser; true
// leaves by an exception that unwinds the stack. FKeys is not cleared, so a key that restarts the
// program counts as held from the first step.
void TWebPlatform::StartProgram(bool SimulateEndlessLoop) {
  // Events and fingers left from the run before must not reach the new one.
  FEvents.Clear();
  FTouch.LiftAll();
  FStep = FStart();
  emscripten_set_main_loop_arg([](void* Self) { static_cast<TWebPlatform*>(Self)->AnimationFrame(); }, this, 0,
                               SimulateEndlessLoop);
}

void TWebPlatform::AnimationFrame() {
  if (!FStep().has_value()) return;
  // Emptying FStep marks the end for the event handlers. The loop must be cancelled as well, since
  // Emscripten runs one main loop at a time and StartProgram sets a new one.
  FStep = nullptr;
  emscripten_cancel_main_loop();
  GravlithsWebShowEnd();
}

EM_BOOL TWebPlatform::OnKeyDown(int, const EmscriptenKeyboardEvent* Event, void* Self) {
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  const int Key = VirtualKeyOf(Event->key, Event->code);
  Platform.FKeys.Press(Event->code, Key);
  // A key press hides the touch buttons until a running program is touched again.
  Platform.FTouch.Show(false);
  // Auto-repeat is left out, so a key still held when the program ends does not start it again.
  if (!Event->repeat) {
    if (Platform.FStep)
      Platform.FEvents.Push({TEvent::KeyDown, Key});
    else
      Platform.StartProgram(false);
  }
  return IsGameKey(Key);
}

EM_BOOL TWebPlatform::OnKeyUp(int, const EmscriptenKeyboardEvent* Event, void* Self) {
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  const int Key = VirtualKeyOf(Event->key, Event->code);
  Platform.FKeys.Release(Event->code, Key);
  return IsGameKey(Key);
}

EM_BOOL TWebPlatform::OnMouseUp(int, const EmscriptenMouseEvent* Event, void* Self) {
  constexpr unsigned short LeftButton = 0;
  if (Event->button != LeftButton) return false;
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  if (Platform.FStep)
    Platform.FEvents.Push({TEvent::Click, 0});
  else
    Platform.StartProgram(false);
  return false;
}

EM_BOOL TWebPlatform::OnTouch(int Type, const EmscriptenTouchEvent* Event, void* Self) {
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  TTouchControls& Touch = Platform.FTouch;
  // No scrolling, zooming or mouse events made up from the fingers; a
  // touchcancel cannot be cancelled, and the browser complains if asked to.
  const EM_BOOL Prevent = Type != EMSCRIPTEN_EVENT_TOUCHCANCEL;
  if (!Platform.FStep) {
    // A finger that lands on the end screen starts the program afresh; the
    // fresh start does not see it.
    if (Type == EMSCRIPTEN_EVENT_TOUCHSTART) Platform.StartProgram(false);
    return Prevent;
  }
  Touch.Show(true);
  // The browser gives page pixels; the stage is measured in device pixels.
  double PageWidth = 0, PageHeight = 0;
  emscripten_get_element_css_size(Canvas, &PageWidth, &PageHeight);
  // A stage of 1600 device pixels shown 800 page pixels wide gives a scale of 2, so a finger 100
  // page pixels in belongs at 200. A canvas without size gives 1 instead of a division by zero.
  const double ScaleX = PageWidth > 0 ? GravlithsWebClientWidth() / PageWidth : 1;
  const double ScaleY = PageHeight > 0 ? GravlithsWebClientHeight() / PageHeight : 1;
  for (int I = 0; I < Event->numTouches; ++I) {
    const EmscriptenTouchPoint& Point = Event->touches[I];
    // The list also holds fingers that did not change in this event.
    if (!Point.isChanged) continue;
    const int X = StagePixel(Point.targetX, ScaleX), Y = StagePixel(Point.targetY, ScaleY);
    switch (Type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: Touch.Press(Point.identifier, X, Y); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: Touch.Move(Point.identifier, X, Y); break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        if (Touch.Lift(Point.identifier)) Platform.FEvents.Push({TEvent::Click, 0});  // a tap, as a click
        break;
      default: Touch.Lift(Point.identifier); break;  // taken away from the page: no tap
    }
  }
  return Prevent;
}

EM_BOOL TWebPlatform::OnBlur(int, const EmscriptenFocusEvent*, void* Self) {
  static_cast<TWebPlatform*>(Self)->Deactivate();
  return false;
}

EM_BOOL TWebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* Event, void* Self) {
  if (Event->hidden) static_cast<TWebPlatform*>(Self)->Deactivate();
  return false;
}

// A key let go while another window has the focus sends this page no keyup and would otherwise
// stay down. Blur and hiding can both occur, and the program then gets two Deactivate events.
void TWebPlatform::Deactivate() {
  FKeys.ReleaseAll();
  FTouch.LiftAll();
  // A hidden page runs no frame that could find the focus gone.
  FEvents.Push({TEvent::Deactivate, 0});
}
