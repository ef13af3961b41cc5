#include <gtest/gtest.h>

#include <optional>

#include "platform/win32/Fullscreen.h"
#include "platform/win32/WindowMessages.h"

namespace {

constexpr LPARAM AltHeld = LPARAM{1} << 29;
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

// What closes, paints, resizes, loses the focus, is pressed or clicked, or
// ends the session, as both windows tell the program; other buttons and a
// session that goes on tell it nothing.
TEST(WindowMessages, GiveTheProgramsEvents) {
  const struct {
    const char* Name;
    UINT Message;
    WPARAM WParam;
    std::optional<TEvent> Event;
  } Cases[] = {
      {"close", WM_CLOSE, 0, TEvent{TEvent::Close, 0}},
      {"paint", WM_PAINT, 0, TEvent{TEvent::Paint, 0}},
      {"size", WM_SIZE, 0, TEvent{TEvent::Resize, 0}},
      {"focus lost", WM_KILLFOCUS, 0, TEvent{TEvent::Deactivate, 0}},
      {"key", WM_KEYDOWN, 'P', TEvent{TEvent::KeyDown, 'P'}},
      {"system key", WM_SYSKEYDOWN, VK_F10, std::nullopt},
      {"left button up", WM_LBUTTONUP, 0, TEvent{TEvent::Click, 0}},
      {"right button up", WM_RBUTTONUP, 0, std::nullopt},
      {"session ends", WM_ENDSESSION, TRUE, TEvent{TEvent::Quit, 0}},
      {"session goes on", WM_ENDSESSION, FALSE, std::nullopt},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TEvent Event{TEvent::Close, -1};
    ASSERT_EQ(EventOfMessage(Case.Message, Case.WParam, Event), Case.Event.has_value());
    if (!Case.Event) continue;
    EXPECT_EQ(Event.Kind, Case.Event->Kind);
    EXPECT_EQ(Event.Key, Case.Event->Key);
  }
}
