#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/SdlMainWindow.h"
#include "platform/sdl/SdlPlatform.h"

// On SDL's dummy video driver (a display of its own, 1024 x 768, nothing
// shown): the switch takes the main window to the display's size, and the
// next brings it back at the size it had.
TEST(SdlFullscreen, SwitchesTheMainWindowThereAndBack) {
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

  const auto Toggle = [&] {
    Window->ToggleFullscreen();
    TEvent Seen;
    while (Platform.PollEvent(Seen)) {
    }
    return Window->ClientSize();
  };
  SDL_DisplayMode Desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &Desktop), 0);
  TClientSize Size = Toggle();
  EXPECT_EQ(Size.Width, Desktop.w);
  EXPECT_EQ(Size.Height, Desktop.h);
  Size = Toggle();
  EXPECT_EQ(Size.Width, 800);
  EXPECT_EQ(Size.Height, 600);
}
