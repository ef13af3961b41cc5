/*
 * Answers two questions in virtual-key codes: whether a key is held now, and which code a key
 * symbol from an event has. The first reads SDL's keyboard state, which moves on only as SDL's
 * events are pumped, so it is as fresh as the last poll. Nothing is stored here between calls.
 */
#include "platform/sdl/SdlKeys.h"

#include <SDL.h>

#include "platform/VirtualKeys.h"

namespace {

bool ScancodeDown(SDL_Scancode Code) {
  int Count = 0;
  const Uint8* State = SDL_GetKeyboardState(&Count);
  // A letter that no key of the layout types arrives as SDL_SCANCODE_UNKNOWN and reads as up;
  // Count bounds the index into SDL's array.
  return Code > SDL_SCANCODE_UNKNOWN && Code < Count && State[Code] != 0;
}

// Letters follow the keyboard layout: the key that types the letter counts.
bool LetterDown(SDL_Keycode Letter) { return ScancodeDown(SDL_GetScancodeFromKey(Letter)); }

}  // namespace

bool SdlIsVirtualKeyDown(int VirtualKey) {
  switch (VirtualKey) {
    case vkReturn: return ScancodeDown(SDL_SCANCODE_RETURN) || ScancodeDown(SDL_SCANCODE_KP_ENTER);
    // Either key of a pair counts: letting go of one while the other is held still reads as down.
    case vkShift: return ScancodeDown(SDL_SCANCODE_LSHIFT) || ScancodeDown(SDL_SCANCODE_RSHIFT);
    case vkControl: return ScancodeDown(SDL_SCANCODE_LCTRL) || ScancodeDown(SDL_SCANCODE_RCTRL);
    case vkMenu: return ScancodeDown(SDL_SCANCODE_LALT) || ScancodeDown(SDL_SCANCODE_RALT);
    case vkF11: return ScancodeDown(SDL_SCANCODE_F11);
    case vkPause: return ScancodeDown(SDL_SCANCODE_PAUSE);
    case vkEscape: return ScancodeDown(SDL_SCANCODE_ESCAPE);
    case vkSpace: return ScancodeDown(SDL_SCANCODE_SPACE);
    case vkLeft: return ScancodeDown(SDL_SCANCODE_LEFT);
    case vkUp: return ScancodeDown(SDL_SCANCODE_UP);
    case vkRight: return ScancodeDown(SDL_SCANCODE_RIGHT);
    case vkDown: return ScancodeDown(SDL_SCANCODE_DOWN);
    case vkA: return LetterDown(SDLK_a);
    case vkD: return LetterDown(SDLK_d);
    case vkH: return LetterDown(SDLK_h);
    case vkM: return LetterDown(SDLK_m);
    case vkP: return LetterDown(SDLK_p);
    case vkW: return LetterDown(SDLK_w);
    default: return false;
  }
}

int SdlVirtualKeyOf(int SdlKeycode) {
  switch (SdlKeycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vkReturn;
    case SDLK_ESCAPE: return vkEscape;
    case SDLK_SPACE: return vkSpace;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vkControl;
    case SDLK_LEFT: return vkLeft;
    case SDLK_UP: return vkUp;
    case SDLK_RIGHT: return vkRight;
    case SDLK_DOWN: return vkDown;
    case SDLK_PAUSE: return vkPause;
    case SDLK_F11: return vkF11;
    default:
      // SDLK_d is 3 past SDLK_a, so it gives 'A' + 3, which is 'D'. Letters that
      // SdlIsVirtualKeyDown has no case for get a code too.
      if (SdlKeycode >= SDLK_a && SdlKeycode <= SDLK_z) return 'A' + (SdlKeycode - SDLK_a);
      return 0;
  }
}
