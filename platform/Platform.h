#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Gamepad.h"
#include "platform/SplashWindow.h"
#include "platform/Touch.h"
#include "render/Bitmap.h"
#include "render/Rect.h"

class TWaveDevice;

// One step of a program: nothing while it goes on, its exit status once it
// has ended.
using TProgramStep = std::function<std::optional<int>()>;

struct TClientSize {
  int Width = 0;
  int Height = 0;
};

// What the event pump hands the program between frames.
struct TEvent {
  enum TKind {
    Close,       // a window is asked to close: its close button, the window manager, Alt+F4
    Quit,        // the program is asked to end: a signal, the desktop logging out
    Paint,       // part of a window must be shown again
    Resize,      // the client area changed size
    Deactivate,  // the window lost the keyboard focus: another window in front, minimised, a page hidden
    KeyDown,     // Key holds the virtual-key code (0 for keys the game has no code for); no repeats
    Click,       // the left mouse button was released over the window
    Screen,      // the main window went fullscreen or back, by the program or the window manager
  };
  TKind Kind = Close;
  int Key = 0;
};

// The game's main window: a resizable, high-DPI aware frame whose client area
// is measured in physical pixels.
class TMainWindow {
public:
  virtual ~TMainWindow() = default;
  virtual void SetCaption(std::string_view Caption) = 0;
  // The window's icon, from an encoded picture with transparency; a picture
  // that cannot be decoded leaves the icon as it was.
  virtual void SetIcon(std::span<const uint8_t> EncodedPicture) = 0;
  virtual void SetClientSize(int Width, int Height) = 0;
  virtual void CenterOnScreen() = 0;
  virtual void Show() = 0;  // shows the window, black until the first presentation
  virtual TClientSize ClientSize() const = 0;
  virtual bool HasKeyboardFocus() const = 0;
  // Shows the back buffer scaled into Picture, a rectangle of the client
  // area (right and bottom exclusive), each shown pixel the nearest of the
  // back buffer's, the rest of the client area black: one transfer a frame.
  virtual void Present(const TBitmap& Back, const TRect& Picture) = 0;
  // Switches between the window and fullscreen; where a window cannot (a
  // page) nothing happens. The backend reports each change, also one the
  // window manager makes, with a Screen event.
  virtual void ToggleFullscreen() = 0;
  // Whether the window is fullscreen, as the window manager last said.
  virtual bool IsFullscreen() const = 0;
  // Shows or hides the mouse pointer over the client area.
  virtual void ShowPointer(bool Shown) = 0;
};

// The services of the operating system that the program uses. Each backend
// implements them: platform/sdl/ on SDL2 for the Linux desktop,
// platform/win32/ on Win32, GDI and winmm, platform/web/ in a page, each on
// what they share in platform/shared/; the headless backend scripts keys,
// focus, pictures and the clock for tests and the lab.
class TPlatform {
public:
  virtual ~TPlatform() = default;

  // Creates the main window, hidden; nullptr when that is impossible.
  virtual std::unique_ptr<TMainWindow> CreateMainWindow() = 0;

  // Creates the splash screen's window, hidden, with a client area of this
  // size; nullptr when that is impossible.
  virtual std::unique_ptr<TSplashWindow> CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                            int ClientHeight) = 0;

  // Takes the next pending event; false when the queue is empty.
  virtual bool PollEvent(TEvent& Event) = 0;
  // Takes the next event, or waits for one at most TimeoutMs; false when
  // none came. How it waits is the backend's: SDL's looks every millisecond
  // and sleeps in between, Windows sleeps until a message comes, a page
  // returns at once, the headless clock moves on by the timeout.
  virtual bool WaitEvent(TEvent& Event, uint32_t TimeoutMs) = 0;

  // The folder of the running executable, ending in a separator; empty when
  // it cannot be found.
  virtual std::string ExecutableFolder() = 0;

  // Whether the key with this virtual-key code is down at this moment, as the
  // system says. Asking changes nothing; what counts for the game is the
  // shell's to say (app/KeyState.h).
  virtual bool IsKeyDown(int VirtualKey) = 0;

  // Whether a finger rests on a touch screen beside its buttons: the touch
  // player's start, and what continues a paused game; never where the game
  // is not played by touch. Asking changes nothing.
  virtual bool IsScreenTouched() { return false; }

  // The touch screen's buttons a finger holds, a bit (1 << TTouchButton,
  // platform/Touch.h) for each; none where the game is not played by touch.
  virtual uint32_t TouchButtonsHeld() { return 0; }

  // The game controllers connected now, as the last event poll left them;
  // none on a backend that does not read controllers.
  virtual std::span<const TGamepadState> Gamepads() { return {}; }

  // The default wave output device; it lives as long as the platform.
  virtual TWaveDevice& WaveDevice() = 0;

  // Decodes an encoded picture (PNG) held in memory into Picture, each word
  // its colour as X8R8G8B8 with its opacity in the top byte (255 for a
  // picture without transparency); how it is shown is the shell's. Anything
  // that is not a whole, valid picture (truncated, damaged, some other
  // format) gives false and an empty Picture; nothing is printed either way.
  virtual bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) = 0;

  // Whether a picture is still being decoded in the background, where a
  // platform (the browser) decodes only so: there DecodePicture gives false
  // until the decoding is done, and then the picture. Desktops decode at once.
  virtual bool DecodingPicture() { return false; }

  virtual int64_t PerformanceCounter() = 0;
  virtual int64_t PerformanceFrequency() = 0;
  virtual void Sleep(uint32_t Milliseconds) = 0;

  // Runs the program that Start makes and returns its exit status. The
  // desktop runs its steps back to back; the browser overrides this.
  virtual int RunProgram(const std::function<TProgramStep()>& Start) {
    const TProgramStep Step = Start();
    for (;;)
      if (const std::optional<int> Exit = Step()) return *Exit;
  }
};
