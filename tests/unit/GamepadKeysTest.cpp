#include <gtest/gtest.h>

#include <vector>

#include "app/GamepadKeys.h"

namespace {

using B = TGamepadState;

TGamepadState Buttons(uint32_t Held) { return {Held, 0, 0, 0}; }
TGamepadState Stick(int16_t X, int16_t Y) { return {0, X, Y, 0}; }
TGamepadState Trigger(int16_t Value) { return {0, 0, 0, Value}; }

}  // namespace

// Every input of the pad on its own, and the axes on either side of the dead
// zone: exactly the named flags are set.
TEST(PadKeys, EachInputSetsItsFlags) {
  struct TCase {
    const char* Name;
    TGamepadState Pad;
    TPadKeys Keys;  // Left, Right, Thrust, Fire, Hyper, Start
  };
  const TCase Cases[] = {
      {"nothing", {}, {}},
      {"A", Buttons(B::ButtonA), {false, false, false, true, false, true}},
      {"B", Buttons(B::ButtonB), {false, false, true, false, false, false}},
      {"X", Buttons(B::ButtonX), {false, false, false, false, true, false}},
      {"Y", Buttons(B::ButtonY), {false, false, false, false, true, false}},
      {"left shoulder", Buttons(B::LeftShoulder), {false, false, false, false, true, false}},
      {"right shoulder", Buttons(B::RightShoulder), {false, false, false, false, true, false}},
      {"Start", Buttons(B::Start), {false, false, false, false, false, true}},
      {"d-pad up", Buttons(B::DPadUp), {false, false, true, false, false, false}},
      {"d-pad left", Buttons(B::DPadLeft), {true, false, false, false, false, false}},
      {"d-pad right", Buttons(B::DPadRight), {false, true, false, false, false, false}},
      {"stick left", Stick(-32768, 0), {true, false, false, false, false, false}},
      {"stick right", Stick(32767, 0), {false, true, false, false, false, false}},
      {"stick up", Stick(0, -32768), {false, false, true, false, false, false}},
      {"stick down does nothing", Stick(0, 32767), {}},
      {"stick up and left", Stick(-20000, -20000), {true, false, true, false, false, false}},
      {"stick left inside the dead zone", Stick(-PadAxisDeadZone, 0), {}},
      {"stick left past the dead zone", Stick(-PadAxisDeadZone - 1, 0), {true, false, false, false, false, false}},
      {"stick right inside the dead zone", Stick(PadAxisDeadZone, 0), {}},
      {"stick right past the dead zone", Stick(PadAxisDeadZone + 1, 0), {false, true, false, false, false, false}},
      {"stick up inside the dead zone", Stick(0, -PadAxisDeadZone), {}},
      {"stick up past the dead zone", Stick(0, -PadAxisDeadZone - 1), {false, false, true, false, false, false}},
      {"trigger resting", Trigger(PadAxisDeadZone), {}},
      {"trigger pressed", Trigger(PadAxisDeadZone + 1), {false, false, false, true, false, false}},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(PadKeysOf(Case.Pad), Case.Keys) << Case.Name;
}

TEST(PadKeys, AnyControllerSetsAFlag) {
  EXPECT_EQ(PadKeysOf(std::span<const TGamepadState>{}), TPadKeys{});
  const std::vector<TGamepadState> Pads = {Stick(-32768, 0), Buttons(B::Start), Trigger(32767)};
  EXPECT_EQ(PadKeysOf(Pads), (TPadKeys{true, false, false, true, false, true}));
}
