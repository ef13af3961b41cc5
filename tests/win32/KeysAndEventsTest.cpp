#include <gtest/gtest.h>

#include <optional>

#include "platform/win32/WindowMessages.h"

namespace {

// Bit 29 of a key message's lParam is set while Alt is down.
constexpr LPARAM AltHeld = LPARAM{1} << 29;
// Bit 30 is set when the key was already down, so holding F11 toggles once, not at each repeat.
constexpr LPARAM Repeat = LPARAM{1} << 30;

}  // namespace

// What closes, paints, resizes, loses the focus, is pressed or clicked, or
// ends the session, as both windows tell the program; a key's repeats, other
// buttons and a session that goes on tell it nothing.
TEST(WindowMessages, GiveTheProgramsEvents) {
  const struct {
    const char* Name;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    std::optional<TEvent> Event;
  } Cases[] = {
      {"close", WM_CLOSE, 0, 0, TEvent{TEvent::Close, 0}},
      {"paint", WM_PAINT, 0, 0, TEvent{TEvent::Paint, 0}},
      {"size", WM_SIZE, 0, 0, TEvent{TEvent::Resize, 0}},
      {"focus lost", WM_KILLFOCUS, 0, 0, TEvent{TEvent::Deactivate, 0}},
      {"key", WM_KEYDOWN, 'P', 0, TEvent{TEvent::KeyDown, 'P'}},
      {"key held", WM_KEYDOWN, 'P', Repeat, std::nullopt},
      {"key with Alt", WM_SYSKEYDOWN, VK_RETURN, AltHeld, TEvent{TEvent::KeyDown, VK_RETURN}},
      {"key with Alt held", WM_SYSKEYDOWN, VK_RETURN, AltHeld | Repeat, std::nullopt},
      {"left button up", WM_LBUTTONUP, 0, 0, TEvent{TEvent::Click, 0}},
      {"right button up", WM_RBUTTONUP, 0, 0, std::nullopt},
      {"session ends", WM_ENDSESSION, TRUE, 0, TEvent{TEvent::Quit, 0}},
      {"session goes on", WM_ENDSESSION, FALSE, 0, std::nullopt},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TEvent Event{TEvent::Close, -1};
    ASSERT_EQ(EventOfMessage(Case.Message, Case.WParam, Case.LParam, Event), Case.Event.has_value());
    if (!Case.Event) continue;
    EXPECT_EQ(Event.Kind, Case.Event->Kind);
    EXPECT_EQ(Event.Key, Case.Event->Key);
  }
}
