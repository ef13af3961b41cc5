#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/SdlMainWindow.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

SDL_KeyboardEvent KeyPress(SDL_Keycode Code, Uint16 Modifiers = KMOD_NONE, Uint8 Repeat = 0) {
  SDL_KeyboardEvent Key{};
  Key.type = SDL_KEYDOWN;
  Key.state = SDL_PRESSED;
  Key.repeat = Repeat;
  Key.keysym.sym = Code;
  Key.keysym.scancode = SDL_GetScancodeFromKey(Code);
  Key.keysym.mod = Modifiers;
  return Key;
}

}  // namespace

TEST(SdlFullscreenKeys, F11OrAltWithEnterOnly) {
  const struct {
    const char* Name;
    SDL_KeyboardEvent Key;
    bool Toggles;
  } Cases[] = {
      {"F11", KeyPress(SDLK_F11), true},
      {"F11 with Shift", KeyPress(SDLK_F11, KMOD_LSHIFT), true},
      {"F11 held down", KeyPress(SDLK_F11, KMOD_NONE, 1), false},
      {"left Alt and Enter", KeyPress(SDLK_RETURN, KMOD_LALT), true},
      {"right Alt and keypad Enter", KeyPress(SDLK_KP_ENTER, KMOD_RALT), true},
      {"Alt and Enter held down", KeyPress(SDLK_RETURN, KMOD_LALT, 1), false},
      {"Enter", KeyPress(SDLK_RETURN), false},
      {"Ctrl and Enter", KeyPress(SDLK_RETURN, KMOD_LCTRL), false},
      {"Alt and Space", KeyPress(SDLK_SPACE, KMOD_LALT), false},
      {"F10", KeyPress(SDLK_F10), false},
  };
  for (const auto& Case : Cases) EXPECT_EQ(TSdlMainWindow::IsFullscreenKey(Case.Key), Case.Toggles) << Case.Name;
}

// The whole way of a key press through the platform's event pump, on SDL's
// dummy video driver (a display of its own, 1024 x 768, nothing shown): F11
// takes the main window to the display's size, Alt+Enter brings it back at
// the size it had.
TEST(SdlFullscreen, TheKeysSwitchTheMainWindowThereAndBack) {
  ASSERT_EQ(setenv("SDL_VIDEODRIVER", "dummy", 1), 0);
  TSdlPlatform Platform;
  ASSERT_EQ(Platform.Initialize(), "");
  std::unique_ptr<TMainWindow> Window = Platform.CreateMainWindow();
  ASSERT_TRUE(Window);
  Window->SetClientSize(800, 600);
  Window->Show();
  constexpr Uint32 Id = 1;  // SDL numbers its windows from 1 on
  ASSERT_NE(TSdlMainWindow::FromWindowId(Id), nullptr);
  EXPECT_EQ(TSdlMainWindow::FromWindowId(Id + 1), nullptr);

  const auto Press = [&](SDL_KeyboardEvent Key) {
    SDL_Event Event{};
    Event.key = Key;
    Event.key.windowID = Id;
    SDL_PushEvent(&Event);
    TEvent Seen;
    while (Platform.PollEvent(Seen)) {
    }
    return Window->ClientSize();
  };
  SDL_DisplayMode Desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &Desktop), 0);
  TClientSize Size = Press(KeyPress(SDLK_F11));
  EXPECT_EQ(Size.Width, Desktop.w);
  EXPECT_EQ(Size.Height, Desktop.h);
  Size = Press(KeyPress(SDLK_RETURN, KMOD_LALT, 1));
  EXPECT_EQ(Size.Width, Desktop.w) << "a repeat switches nothing";
  Size = Press(KeyPress(SDLK_RETURN, KMOD_LALT));
  EXPECT_EQ(Size.Width, 800);
  EXPECT_EQ(Size.Height, 600);
}
