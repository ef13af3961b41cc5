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

}  // namespace

std::unique_ptr<TPlatform> CreatePlatform(std::string&) { return std::make_unique<TWebPlatform>(); }

TWebPlatform::TWebPlatform() {
  emscripten_set_keydown_callback(Window, this, false, &TWebPlatform::OnKeyDown);
  emscripten_set_keyup_callback(Window, this, false, &TWebPlatform::OnKeyUp);
  emscripten_set_mouseup_callback(Window, this, false, &TWebPlatform::OnMouseUp);
  emscripten_set_blur_callback(Window, this, false, &TWebPlatform::OnBlur);
  emscripten_set_visibilitychange_callback(this, false, &TWebPlatform::OnVisibility);
}

TWebPlatform::~TWebPlatform() {
  emscripten_set_keydown_callback(Window, nullptr, false, nullptr);
  emscripten_set_keyup_callback(Window, nullptr, false, nullptr);
  emscripten_set_mouseup_callback(Window, nullptr, false, nullptr);
  emscripten_set_blur_callback(Window, nullptr, false, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
}

std::unique_ptr<TMainWindow> TWebPlatform::CreateMainWindow() { return std::make_unique<TWebMainWindow>(); }

std::unique_ptr<TSplashWindow> TWebPlatform::CreateSplashWindow(std::string_view, int ClientWidth,
                                                                 int ClientHeight) {
  return std::make_unique<TWebSplashWindow>(ClientWidth, ClientHeight);
}

void TWebPlatform::Push(const TEvent& Event) {
  if (FEventCount == FEvents.size()) return;  // a flood between two frames: the rest is dropped
  FEvents[(FFirstEvent + FEventCount) % FEvents.size()] = Event;
  ++FEventCount;
}

bool TWebPlatform::PollEvent(TEvent& Event) {
  // A stage that changed size must be drawn again.
  const TClientSize Size{GravlithsWebClientWidth(), GravlithsWebClientHeight()};
  if (Size.Width != FPaintedSize.Width || Size.Height != FPaintedSize.Height) {
    FPaintedSize = Size;
    Push({TEvent::Paint, 0});
  }
  if (FEventCount == 0) return false;
  Event = FEvents[FFirstEvent];
  FFirstEvent = (FFirstEvent + 1) % FEvents.size();
  --FEventCount;
  return true;
}

bool TWebPlatform::WaitEvent(TEvent& Event, uint32_t) { return PollEvent(Event); }

bool TWebPlatform::DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  return PagePictures().Decode(Encoded, Picture);
}

bool TWebPlatform::DecodingPicture() { return PagePictures().Decoding(); }

int64_t TWebPlatform::PerformanceCounter() {
  // The page's clock, in microseconds since the page opened; it never goes back.
  return static_cast<int64_t>(std::floor(emscripten_get_now() * (CounterFrequency / 1000)));
}

int TWebPlatform::RunProgram(const std::function<TProgramStep()>& Start) {
  FStart = Start;
  StartProgram(true);
  return 0;  // not reached: the page goes on running the steps
}

void TWebPlatform::StartProgram(bool SimulateEndlessLoop) {
  FEventCount = 0;
  FStep = FStart();
  emscripten_set_main_loop_arg([](void* Self) { static_cast<TWebPlatform*>(Self)->AnimationFrame(); }, this, 0,
                               SimulateEndlessLoop);
}

void TWebPlatform::AnimationFrame() {
  if (!FStep().has_value()) return;
  FStep = nullptr;
  emscripten_cancel_main_loop();
  GravlithsWebShowEnd();
}

EM_BOOL TWebPlatform::OnKeyDown(int, const EmscriptenKeyboardEvent* Event, void* Self) {
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  const int Key = VirtualKeyOf(Event->key, Event->code);
  Platform.FKeys.Press(Event->code, Key);
  if (!Event->repeat) {
    if (Platform.FStep)
      Platform.Push({TEvent::KeyDown, Key});
    else
      Platform.StartProgram(false);
  }
  return IsGameKey(Key);
}

EM_BOOL TWebPlatform::OnKeyUp(int, const EmscriptenKeyboardEvent* Event, void* Self) {
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  Platform.FKeys.Release(Event->code);
  return IsGameKey(VirtualKeyOf(Event->key, Event->code));
}

EM_BOOL TWebPlatform::OnMouseUp(int, const EmscriptenMouseEvent* Event, void* Self) {
  constexpr unsigned short LeftButton = 0;
  if (Event->button != LeftButton) return false;
  auto& Platform = *static_cast<TWebPlatform*>(Self);
  if (Platform.FStep)
    Platform.Push({TEvent::Click, 0});
  else
    Platform.StartProgram(false);
  return false;
}

EM_BOOL TWebPlatform::OnBlur(int, const EmscriptenFocusEvent*, void* Self) {
  static_cast<TWebPlatform*>(Self)->FKeys.ReleaseAll();
  return false;
}

EM_BOOL TWebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* Event, void* Self) {
  if (Event->hidden) static_cast<TWebPlatform*>(Self)->FKeys.ReleaseAll();
  return false;
}
