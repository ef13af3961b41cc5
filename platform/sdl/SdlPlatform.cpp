#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/PlatformFactory.h"
#include "platform/sdl/PngDecoder.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlMainWindow.h"
#include "platform/sdl/SdlSplashWindow.h"

namespace {

// The main window's size until the shell gives it its own, before showing it.
constexpr int CreatedWindowWidth = 640;
constexpr int CreatedWindowHeight = 480;

// SDL quietly falls back to drivers that show nothing when no display can be
// reached; unless one of them was asked for, that means there is no display.
bool IsInvisibleDriver(const char* Driver) {
  return Driver && (std::strcmp(Driver, "offscreen") == 0 || std::strcmp(Driver, "dummy") == 0 ||
                    std::strcmp(Driver, "evdev") == 0);
}

// The event the program sees for an SDL event; false for those it ignores.
bool Translate(const SDL_Event& E, TEvent& Event) {
  switch (E.type) {
    case SDL_QUIT: Event = {TEvent::Quit, 0}; return true;
    case SDL_WINDOWEVENT:
      // A window that is gone can no longer be closed or shown: a second
      // close request to the splash, queued before it went, must not reach
      // the game window as its own.
      if (!SDL_GetWindowFromID(E.window.windowID)) return false;
      switch (E.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Event = {TEvent::Close, 0}; return true;
        case SDL_WINDOWEVENT_EXPOSED: Event = {TEvent::Paint, 0}; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Event = {TEvent::Resize, 0}; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: Event = {TEvent::Deactivate, 0}; return true;
        default: return false;
      }
    case SDL_KEYDOWN:
      if (E.key.repeat) return false;
      Event = {TEvent::KeyDown, SdlVirtualKeyOf(E.key.keysym.sym)};
      return true;
    case SDL_MOUSEBUTTONUP:
      if (E.button.button != SDL_BUTTON_LEFT) return false;
      Event = {TEvent::Click, 0};
      return true;
    default: return false;
  }
}

}  // namespace

TSdlPlatform::~TSdlPlatform() {
  FGamepads.Shutdown();
  if (FGraphicsLoaded) SDL_GL_UnloadLibrary();
  if (FInitialized) SDL_Quit();
}

std::string TSdlPlatform::Initialize() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Closing the splash, the only window then, dismisses it: a quit request
  // comes only from outside (a signal, the desktop logging out).
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Only the display systems that the environment names are tried: probing
  // the others prints complaints of their own and cannot succeed anyway.
  const char* Asked = std::getenv("SDL_VIDEODRIVER");
  if (!Asked || !*Asked) {
    std::string Drivers;
    // A Wayland socket name is looked up in XDG_RUNTIME_DIR; without it only
    // an absolute path can be reached.
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    const char* RuntimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (Wayland && *Wayland && (Wayland[0] == '/' || (RuntimeDir && *RuntimeDir))) Drivers = "wayland";
    if (const char* X11 = std::getenv("DISPLAY"); X11 && *X11) Drivers += Drivers.empty() ? "x11" : ",x11";
    if (Drivers.empty()) return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, Drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
  FInitialized = true;
  const char* Driver = SDL_GetCurrentVideoDriver();
  if (IsInvisibleDriver(Driver) && !(Asked && std::strcmp(Asked, Driver) == 0))
    return "no display: neither an X11 nor a Wayland display could be reached";
  FGamepads.Initialize();
  return {};
}

std::unique_ptr<TMainWindow> TSdlPlatform::CreateMainWindow() {
  SDL_Window* Window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, CreatedWindowWidth, CreatedWindowHeight,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!Window) return nullptr;
  // Presents in step with the display where the driver offers it, which
  // SDL_RENDER_VSYNC=0 in the environment turns off; the frame loop stays as
  // it is either way.
  SDL_Renderer* Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!Renderer) {
    SDL_DestroyWindow(Window);
    return nullptr;
  }
  FHeldKeys.Take(Window);
  return std::make_unique<TSdlMainWindow>(Window, Renderer);
}

std::unique_ptr<TSplashWindow> TSdlPlatform::CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                                int ClientHeight) {
  // The window's own surface is copied straight to the display: no renderer
  // behind it, which would take longer to start than the splash is worth.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* Window =
      SDL_CreateWindow(std::string(Caption).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ClientWidth,
                       ClientHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP);
  if (!Window) return nullptr;
  return std::make_unique<TSdlSplashWindow>(Window, ClientWidth, ClientHeight, FGraphicsLoaded);
}

bool TSdlPlatform::PollEvent(TEvent& Event) {
  SDL_Event E;
  for (;;) {
    if (FScreenChanged) {
      FScreenChanged = false;
      Event = {TEvent::Screen, 0};
      return true;
    }
    if (!SDL_PollEvent(&E)) break;
    if (Take(E, Event)) return true;
  }
  // Once a frame, as the program reads its queue dry.
  FHeldKeys.Refresh();
  return false;
}

// Polls in steps of a millisecond rather than waiting in SDL_WaitEventTimeout.
// On X11 that wait has an event that arrives during it (the close request
// that ends the splash, say) announced to a window of the program through a
// second display connection; when the event closes that very window, the
// announcement can reach the display after the window is gone, and the
// display library then ends the program with exit status 1.
bool TSdlPlatform::WaitEvent(TEvent& Event, uint32_t TimeoutMs) {
  const uint64_t Deadline = SDL_GetTicks64() + TimeoutMs;
  for (;;) {
    if (PollEvent(Event)) return true;
    if (SDL_GetTicks64() >= Deadline) return false;
    SDL_Delay(1);
  }
}

bool TSdlPlatform::Take(const SDL_Event& E, TEvent& Event) {
  FGamepads.HandleEvent(E);
  // Fullscreen comes and goes with a change of the window, also when the
  // window manager makes it; the change is reported after the event.
  if (E.type == SDL_WINDOWEVENT)
    if (TSdlMainWindow* Window = TSdlMainWindow::FromWindowId(E.window.windowID))
      FScreenChanged = Window->TakeScreenChange() || FScreenChanged;
  return Translate(E, Event);
}

std::string TSdlPlatform::ExecutableFolder() {
  char* Folder = SDL_GetBasePath();
  if (!Folder) return {};
  std::string Result(Folder);
  SDL_free(Folder);
  return Result;
}

bool TSdlPlatform::IsKeyDown(int VirtualKey) { return SdlIsVirtualKeyDown(VirtualKey) || FHeldKeys.IsDown(VirtualKey); }

bool TSdlPlatform::DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  return DecodePng(Encoded, Picture);
}

int64_t TSdlPlatform::PerformanceCounter() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }

int64_t TSdlPlatform::PerformanceFrequency() { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }

void TSdlPlatform::Sleep(uint32_t Milliseconds) { SDL_Delay(Milliseconds); }

std::unique_ptr<TPlatform> CreatePlatform(std::string& Error) {
  auto Platform = std::make_unique<TSdlPlatform>();
  Error = Platform->Initialize();
  if (!Error.empty()) return nullptr;
  return Platform;
}
