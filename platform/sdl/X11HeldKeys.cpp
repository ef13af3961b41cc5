/*
 * Compares X's own snapshot of the keyboard with SDL's record to find the game keys that only X
 * reports down. Take starts the set from the whole key table; Refresh can only shrink it, since
 * Query keeps a key only if it was in the set passed in. Until Take finds an X11 window the set
 * stays empty, so Refresh never queries through the null display.
 */
#include "platform/sdl/X11HeldKeys.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform/VirtualKeys.h"
#include "platform/sdl/SdlKeys.h"

namespace {

// Each game key and the X key symbols that stand for it; a letter is the
// key that types it in the keyboard's layout.
struct TKeySymbols {
  int VirtualKey;
  KeySym First;
  KeySym Second;
};
constexpr TKeySymbols GameKeySymbols[] = {
    {vkReturn, XK_Return, XK_KP_Enter},
    {vkShift, XK_Shift_L, XK_Shift_R},
    {vkControl, XK_Control_L, XK_Control_R},
    {vkMenu, XK_Alt_L, XK_Alt_R},
    {vkF11, XK_F11, NoSymbol},
    {vkPause, XK_Pause, NoSymbol},
    {vkEscape, XK_Escape, NoSymbol},
    {vkSpace, XK_space, NoSymbol},
    {vkLeft, XK_Left, NoSymbol},
    {vkUp, XK_Up, NoSymbol},
    {vkRight, XK_Right, NoSymbol},
    {vkDown, XK_Down, NoSymbol},
    {vkA, XK_a, NoSymbol},
    {vkD, XK_d, NoSymbol},
    {vkH, XK_h, NoSymbol},
    {vkM, XK_m, NoSymbol},
    {vkP, XK_p, NoSymbol},
    {vkW, XK_w, NoSymbol},
};

constexpr int KeymapBytes = 32;  // XQueryKeymap's bit for each of 256 key codes

bool SymbolDown(Display* Connection, const char (&Keymap)[KeymapBytes], KeySym Symbol) {
  if (Symbol == NoSymbol) return false;
  const KeyCode Code = XKeysymToKeycode(Connection, Symbol);
  // Key code 0 means no key gives the symbol. Code 38, for example, is bit 6 of byte 4.
  return Code != 0 && (static_cast<unsigned char>(Keymap[Code / 8]) & (1u << (Code % 8))) != 0;
}

}  // namespace

void TX11HeldKeys::Take(SDL_Window* Window) {
  SDL_SysWMinfo Info;
  // SDL reads this version before filling Info and fails without it.
  SDL_VERSION(&Info.version);
  if (!SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11) return;
  FDisplay = Info.info.x11.display;
  Query(std::bitset<256>().set());
}

void TX11HeldKeys::Refresh() {
  if (FDown.any()) Query(FDown);
}

void TX11HeldKeys::Query(const std::bitset<256>& Keep) {
  char Keymap[KeymapBytes] = {};
  XQueryKeymap(FDisplay, Keymap);
  // Refresh passes FDown itself as Keep, which works because each key's old bit is read before it
  // is overwritten.
  for (const TKeySymbols& Key : GameKeySymbols)
    FDown[Key.VirtualKey] = Keep[Key.VirtualKey] && !SdlIsVirtualKeyDown(Key.VirtualKey) &&
                            (SymbolDown(FDisplay, Keymap, Key.First) || SymbolDown(FDisplay, Keymap, Key.Second));
}

bool TX11HeldKeys::IsDown(int VirtualKey) const { return VirtualKey >= 0 && VirtualKey < 256 && FDown[VirtualKey]; }
