#include "platform/sdl/SdlKeys.h"

#include <SDL.h>

#include "platform/VirtualKeys.h"

namespace {

bool ScancodeDown(SDL_Scancode Code) {
  int Count = 0;
  const Uint8* State = SDL_GetKeyboardState(&Count);
  return Code > SDL_SCANCODE_UNKNOWN && Code < Count && State[Code] != 0;
}

// Letters follow the keyboard layout: the key that types the letter counts.
bool LetterDown(SDL_Keycode Letter) { return ScancodeDown(SDL_GetScancodeFromKey(Letter)); }

}  // namespace

bool SdlIsVirtualKeyDown(int VirtualKey) {
  switch (VirtualKey) {
    case VK_RETURN: return ScancodeDown(SDL_SCANCODE_RETURN) || ScancodeDown(SDL_SCANCODE_KP_ENTER);
    case VK_SHIFT: return ScancodeDown(SDL_SCANCODE_LSHIFT) || ScancodeDown(SDL_SCANCODE_RSHIFT);
    case VK_CONTROL: return ScancodeDown(SDL_SCANCODE_LCTRL) || ScancodeDown(SDL_SCANCODE_RCTRL);
    case VK_ESCAPE: return ScancodeDown(SDL_SCANCODE_ESCAPE);
    case VK_SPACE: return ScancodeDown(SDL_SCANCODE_SPACE);
    case VK_LEFT: return ScancodeDown(SDL_SCANCODE_LEFT);
    case VK_UP: return ScancodeDown(SDL_SCANCODE_UP);
    case VK_RIGHT: return ScancodeDown(SDL_SCANCODE_RIGHT);
    case VK_DOWN: return ScancodeDown(SDL_SCANCODE_DOWN);
    case VK_A: return LetterDown(SDLK_a);
    case VK_D: return LetterDown(SDLK_d);
    case VK_H: return LetterDown(SDLK_h);
    case VK_W: return LetterDown(SDLK_w);
    default: return false;
  }
}

int SdlVirtualKeyOf(int SdlKeycode) {
  switch (SdlKeycode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    default:
      if (SdlKeycode >= SDLK_a && SdlKeycode <= SDLK_z) return 'A' + (SdlKeycode - SDLK_a);
      return 0;
  }
}
