#include "platform/sdl/WindowManagerState.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

struct TX11Window {
  Display* Connection = nullptr;
  Window Id = 0;
  Window Root = 0;
};

// The extended window manager hints: the root window's mark of a running
// window manager, a window's state property and its fullscreen atom.
constexpr const char* ManagerCheckName = "_NET_SUPPORTING_WM_CHECK";
constexpr const char* StateName = "_NET_WM_STATE";
constexpr const char* FullscreenName = "_NET_WM_STATE_FULLSCREEN";
// The property's action codes in a client message.
constexpr long StateRemove = 0;
constexpr long StateAdd = 1;
// The request comes from an ordinary application.
constexpr long SourceApplication = 1;
// More states than any window manager sets at once.
constexpr long MaxStates = 64;

// The window's X11 side, where a window manager that keeps the extended
// hints runs; without one the state property is not kept up to date.
std::optional<TX11Window> X11WindowOf(SDL_Window* Window) {
  SDL_SysWMinfo Info;
  SDL_VERSION(&Info.version);
  if (!SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  TX11Window X11{Info.info.x11.display, Info.info.x11.window, 0};
  XWindowAttributes Attributes;
  if (!XGetWindowAttributes(X11.Connection, X11.Id, &Attributes)) return std::nullopt;
  X11.Root = Attributes.root;
  Atom Type = None;
  int Format = 0;
  unsigned long Count = 0, After = 0;
  unsigned char* Data = nullptr;
  const Atom ManagerCheck = XInternAtom(X11.Connection, ManagerCheckName, False);
  const bool Managed = XGetWindowProperty(X11.Connection, X11.Root, ManagerCheck, 0, 1, False, XA_WINDOW, &Type,
                                          &Format, &Count, &After, &Data) == Success &&
                       Data && Type == XA_WINDOW && Count == 1;
  if (Data) XFree(Data);
  if (!Managed) return std::nullopt;
  return X11;
}

}  // namespace

std::optional<bool> WindowManagerFullscreen(SDL_Window* Window) {
  const std::optional<TX11Window> X11 = X11WindowOf(Window);
  if (!X11) return std::nullopt;
  const Atom State = XInternAtom(X11->Connection, StateName, False);
  const Atom Fullscreen = XInternAtom(X11->Connection, FullscreenName, False);
  Atom Type = None;
  int Format = 0;
  unsigned long Count = 0, After = 0;
  unsigned char* Data = nullptr;
  if (XGetWindowProperty(X11->Connection, X11->Id, State, 0, MaxStates, False, XA_ATOM, &Type, &Format, &Count, &After,
                         &Data) != Success)
    return std::nullopt;
  bool Found = false;
  if (Data && Type == XA_ATOM && Format == 32) {
    const auto* States = reinterpret_cast<const Atom*>(Data);
    for (unsigned long I = 0; I < Count && !Found; ++I) Found = States[I] == Fullscreen;
  }
  if (Data) XFree(Data);
  return Found;
}

bool RequestWindowManagerFullscreen(SDL_Window* Window, bool Fullscreen) {
  const std::optional<TX11Window> X11 = X11WindowOf(Window);
  if (!X11) return false;
  XEvent Request{};
  Request.xclient.type = ClientMessage;
  Request.xclient.window = X11->Id;
  Request.xclient.message_type = XInternAtom(X11->Connection, StateName, False);
  Request.xclient.format = 32;
  Request.xclient.data.l[0] = Fullscreen ? StateAdd : StateRemove;
  Request.xclient.data.l[1] = static_cast<long>(XInternAtom(X11->Connection, FullscreenName, False));
  Request.xclient.data.l[3] = SourceApplication;
  const long Mask = SubstructureRedirectMask | SubstructureNotifyMask;
  const bool Sent = XSendEvent(X11->Connection, X11->Root, False, Mask, &Request) != 0;
  XFlush(X11->Connection);
  return Sent;
}
