#include <gtest/gtest.h>

#include <cmath>

#include "app/GamepadKeys.h"
#include "app/KeyState.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/web/StandardPad.h"

namespace {

// Buttons travel as a bit mask held in a double, which is exact for these values: button 16 gives
// 65536. The stick and the trigger stay at rest.
TStandardPad Pressed(int Button) { return {static_cast<double>(1u << Button), 0, 0, 0}; }

}  // namespace

// Each control of a pad in the browser's standard layout reaches the game as
// the keys the mapping gives it, the stick and the trigger past a quarter of
// their travel; the layout's other buttons do nothing.
TEST(StandardPad, EachControlReachesTheGameAsItsKeys) {
  constexpr TPadKeys None{}, Left{true}, Right{false, true}, Thrust{false, false, true},
      Fire{false, false, false, true}, Hyper{false, false, false, false, true},
      StartAndPause{false, false, false, false, false, true, true},
      Pause{false, false, false, false, false, false, true}, FireAndStart{false, false, false, true, false, true};
  const double PastAQuarter = std::nextafter(0.25, 1.0);
  const struct {
    const char* Name;
    TStandardPad Pad;
    TPadKeys Keys;
  } Cases[] = {
      {"button 0, A", Pressed(0), FireAndStart},
      {"button 1, B", Pressed(1), Thrust},
      {"button 2, X", Pressed(2), Hyper},
      {"button 3, Y", Pressed(3), Hyper},
      {"button 4, left shoulder", Pressed(4), Hyper},
      {"button 5, right shoulder", Pressed(5), Hyper},
      {"button 6, left trigger", Pressed(6), None},
      {"button 7 pressed, but its value at rest", Pressed(7), None},
      {"button 8, Back", Pressed(8), Pause},
      {"button 9, Start", Pressed(9), StartAndPause},
      {"buttons 10 and 11, the sticks pressed in", {(1u << 10) | (1u << 11), 0, 0, 0}, None},
      {"button 12, d-pad up", Pressed(12), Thrust},
      {"button 13, d-pad down", Pressed(13), None},
      {"button 14, d-pad left", Pressed(14), Left},
      {"button 15, d-pad right", Pressed(15), Right},
      {"button 16, the middle button", Pressed(16), None},
      {"stick left", {0, -1, 0, 0}, Left},
      {"stick left by a quarter", {0, -0.25, 0, 0}, None},
      {"stick left past a quarter", {0, -PastAQuarter, 0, 0}, Left},
      {"stick right past a quarter", {0, PastAQuarter, 0, 0}, Right},
      {"stick up past a quarter", {0, 0, -PastAQuarter, 0}, Thrust},
      {"stick down", {0, 0, 1, 0}, None},
      {"right trigger by a quarter", {0, 0, 0, 0.25}, None},
      {"right trigger past a quarter", {0, 0, 0, PastAQuarter}, Fire},
  };
  for (const auto& Case : Cases) EXPECT_EQ(PadKeysOf(GamepadStateOf(Case.Pad)), Case.Keys) << Case.Name;
}

// A pad keeps its name, the browser's index, when the one listed before it
// drops out and it moves up a place: Start, held as it came, stays held
// back rather than counting as the first pad's press.
TEST(StandardPad, APadKeepsItsHeldBackButtonsWhenThePadBeforeItDropsOut) {
  const double Start = 1u << 9;
  THeadlessPlatform Platform;
  TKeyState Keys;
  Platform.SetGamepads({GamepadStateOf({0, 0, 0, 0, 0}), GamepadStateOf({Start, 0, 0, 0, 1})});
  Keys.Read(Platform);
  ASSERT_FALSE(Keys.Pads().Start) << "held as the second pad came";
  Platform.SetGamepads({GamepadStateOf({Start, 0, 0, 0, 1})});
  Keys.Read(Platform);
  EXPECT_FALSE(Keys.Pads().Start) << "the second pad alone, Start still held";
  Platform.SetGamepads({GamepadStateOf({0, 0, 0, 0, 1})});
  Keys.Read(Platform);
  Platform.SetGamepads({GamepadStateOf({Start, 0, 0, 0, 1})});
  Keys.Read(Platform);
  EXPECT_TRUE(Keys.Pads().Start) << "pressed again after its release";
}
