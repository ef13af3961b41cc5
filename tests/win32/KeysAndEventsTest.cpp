/*
 * Passes key messages to IsToggleKey as plain values, with no window involved, and checks which of
 * them switch fullscreen.
 */
#include <gtest/gtest.h>

#include "platform/win32/Fullscreen.h"

namespace {

// Bit 29 of a key message's lParam is set while Alt is down.
constexpr LPARAM AltHeld = LPARAM{1} << 29;
// Bit 30 is set when the key was already down, so holding F11 toggles once, not at each repeat.
constexpr LPARAM Repeat = LPARAM{1} << 30;

}  // namespace

TEST(BorderlessFullscreen, TogglesForF11AndAltEnterOnly) {
  const struct {
    const char* Name;
    UINT Message;
    WPARAM Key;
    LPARAM Flags;
    bool Toggles;
  } Cases[] = {
      {"F11", WM_KEYDOWN, VK_F11, 0, true},
      {"Alt+F11", WM_SYSKEYDOWN, VK_F11, AltHeld, true},
      {"F11 held", WM_KEYDOWN, VK_F11, Repeat, false},
      {"F11 released", WM_KEYUP, VK_F11, 0, false},
      {"Alt+Enter", WM_SYSKEYDOWN, VK_RETURN, AltHeld, true},
      {"Alt+Enter held", WM_SYSKEYDOWN, VK_RETURN, AltHeld | Repeat, false},
      {"Enter", WM_KEYDOWN, VK_RETURN, 0, false},
      {"F10 (a system key without Alt)", WM_SYSKEYDOWN, VK_F10, 0, false},
      {"Alt+Space", WM_SYSKEYDOWN, VK_SPACE, AltHeld, false},
      {"Esc", WM_KEYDOWN, VK_ESCAPE, 0, false},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(TBorderlessFullscreen::IsToggleKey(Case.Message, Case.Key, Case.Flags), Case.Toggles) << Case.Name;
}
