/*
 * Checks how a browser key event, given as its key and code strings, becomes a virtual key, and
 * how TKeyStates tracks which virtual keys are held. The mapping tests are plain lookups; the
 * others feed presses and releases in order to a TKeyStates of their own and read it back through
 * IsDown.
 */
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "platform/web/WebKeys.h"

namespace {

struct TKeyCase {
  const char* Key;
  const char* Code;
  // 0 where the event gives no virtual key.
  int VirtualKey;
};

// Letters by the character (the layout decides), the rest by the place.
constexpr TKeyCase KeyCases[] = {
    {"a", "KeyA", vkA},
    {"A", "KeyA", vkA},  // with Shift held
    {"q", "KeyA", 'Q'},  // a layout with Q where others have A
    {"w", "KeyZ", vkW},
    {" ", "Space", vkSpace},
    {"Enter", "Enter", vkReturn},
    {"Enter", "NumpadEnter", vkReturn},
    {"Control", "ControlRight", vkControl},
    {"Shift", "ShiftLeft", vkShift},
    {"ArrowDown", "ArrowDown", vkDown},
    {"Escape", "Escape", vkEscape},
    {"Pause", "Pause", vkPause},
    {"p", "KeyP", vkP},
    {"F5", "F5", 0},
    {"2", "Digit2", 0},
    {"\xC3\xA9", "Digit2", 0},  // a letter outside a to z
};

TEST(WebKeysTest, VirtualKeyOfAnEvent) {
  for (const TKeyCase& Case : KeyCases)
    EXPECT_EQ(VirtualKeyOf(Case.Key, Case.Code), Case.VirtualKey) << Case.Key << " / " << Case.Code;
}

TEST(WebKeysTest, GameKeysKeepTheBrowserFromScrolling) {
  for (int Key : {vkLeft, vkUp, vkRight, vkDown, vkSpace, vkReturn, vkW, vkP, vkM, vkPause})
    EXPECT_TRUE(IsGameKey(Key)) << Key;
  // Q has a virtual key yet is no game key; the braces make it an int, since the list needs one
  // type.
  for (int Key : {0, int{'Q'}, int{'R'}}) EXPECT_FALSE(IsGameKey(Key)) << Key;
}

TEST(WebKeysTest, EitherCtrlHoldsCtrlDown) {
  TKeyStates Keys;
  Keys.Press("ControlLeft", vkControl);
  Keys.Press("ControlRight", vkControl);
  // The right key still holds vkControl, so one flag per virtual key would fail here.
  Keys.Release("ControlLeft", vkControl);
  EXPECT_TRUE(Keys.IsDown(vkControl));
  Keys.Release("ControlRight", vkControl);
  EXPECT_FALSE(Keys.IsDown(vkControl));
}

TEST(WebKeysTest, AKeyIsReleasedByItsPlaceWhateverItGivesThen) {
  TKeyStates Keys;
  Keys.Press("KeyA", vkA);
  Keys.Press("KeyA", vkA);  // the browser repeating it
  // One release ends both presses; a plain count would stay at 1.
  Keys.Release("KeyA", vkA);
  EXPECT_FALSE(Keys.IsDown(vkA));
}

TEST(WebKeysTest, KeysWithoutAPlaceAreToldApartByWhatTheyGive) {
  TKeyStates Keys;
  Keys.Press("", vkA);
  Keys.Press("", vkD);
  // Both presses share the empty code, so only the virtual key shows which one ends.
  Keys.Release("", vkD);
  EXPECT_TRUE(Keys.IsDown(vkA));
  EXPECT_FALSE(Keys.IsDown(vkD));
  Keys.Release("", vkA);
  EXPECT_FALSE(Keys.IsDown(vkA));
}

TEST(WebKeysTest, ReleaseAllAndKeysWithoutACode) {
  TKeyStates Keys;
  Keys.Press("F5", 0);
  EXPECT_FALSE(Keys.IsDown(0));
  Keys.Press("ArrowUp", vkUp);
  Keys.Press("Space", vkSpace);
  Keys.ReleaseAll();
  EXPECT_FALSE(Keys.IsDown(vkUp));
  EXPECT_FALSE(Keys.IsDown(vkSpace));
}

}  // namespace
