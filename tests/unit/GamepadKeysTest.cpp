#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/GamepadKeys.h"

namespace {

using B = TGamepadState;

// A device whose stick and trigger have plays of their own, as no two
// controller interfaces agree on them.
constexpr TGamepadState::TDeadZones Play{0.25, 0.125};

TGamepadState Buttons(uint32_t Held) { return {Held, 0, 0, 0, Play}; }
TGamepadState Stick(double X, double Y) { return {0, X, Y, 0, Play}; }
TGamepadState Trigger(double Value) { return {0, 0, 0, Value, Play}; }
// The nearest value past Limit, away from the rest position.
double Past(double Limit) { return std::nextafter(Limit, Limit < 0 ? -1.0 : 1.0); }

}  // namespace

// Every input of the pad on its own, and the axes on either side of the dead
// zone the device reports: exactly the named flags are set.
TEST(PadKeys, EachInputSetsItsFlags) {
  struct TCase {
    const char* Name;
    TGamepadState Pad;
    TPadKeys Keys;  // Left, Right, Thrust, Fire, Hyper, Start, Pause
  };
  const TCase Cases[] = {
      {"nothing", Buttons(0), {}},
      {"A", Buttons(B::ButtonA), {false, false, false, true, false, true}},
      {"B", Buttons(B::ButtonB), {false, false, true, false, false, false}},
      {"X", Buttons(B::ButtonX), {false, false, false, false, true, false}},
      {"Y", Buttons(B::ButtonY), {false, false, false, false, true, false}},
      {"left shoulder", Buttons(B::LeftShoulder), {false, false, false, false, true, false}},
      {"right shoulder", Buttons(B::RightShoulder), {false, false, false, false, true, false}},
      {"Start", Buttons(B::Start), {false, false, false, false, false, true, true}},
      {"Back", Buttons(B::Back), {false, false, false, false, false, false, true}},
      {"d-pad up", Buttons(B::DPadUp), {false, false, true, false, false, false}},
      {"d-pad left", Buttons(B::DPadLeft), {true, false, false, false, false, false}},
      {"d-pad right", Buttons(B::DPadRight), {false, true, false, false, false, false}},
      {"stick left", Stick(-1, 0), {true, false, false, false, false, false}},
      {"stick right", Stick(1, 0), {false, true, false, false, false, false}},
      {"stick up", Stick(0, -1), {false, false, true, false, false, false}},
      {"stick down does nothing", Stick(0, 1), {}},
      {"stick up and left", Stick(-0.6, -0.6), {true, false, true, false, false, false}},
      {"stick left inside the dead zone", Stick(-Play.Stick, 0), {}},
      {"stick left past the dead zone", Stick(Past(-Play.Stick), 0), {true, false, false, false, false, false}},
      {"stick right inside the dead zone", Stick(Play.Stick, 0), {}},
      {"stick right past the dead zone", Stick(Past(Play.Stick), 0), {false, true, false, false, false, false}},
      {"stick up inside the dead zone", Stick(0, -Play.Stick), {}},
      {"stick up past the dead zone", Stick(0, Past(-Play.Stick)), {false, false, true, false, false, false}},
      {"trigger within its play", Trigger(Play.Trigger), {}},
      {"trigger past its play", Trigger(Past(Play.Trigger)), {false, false, false, true, false, false}},
      {"trigger past the stick's play only", Trigger(Play.Stick), {false, false, false, true, false, false}},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(PadKeysOf(Case.Pad), Case.Keys) << Case.Name;
}

// Each controller is measured against its own dead zones.
TEST(PadKeys, AnyControllerSetsAFlagByItsOwnDeadZones) {
  EXPECT_EQ(PadKeysOf(std::span<const TGamepadState>{}), TPadKeys{});
  TGamepadState Loose = Stick(-0.3, 0);
  Loose.DeadZones.Stick = 0.5;
  const std::vector<TGamepadState> Pads = {Loose, Stick(0.3, 0), Buttons(B::Start), Trigger(1)};
  EXPECT_EQ(PadKeysOf(Pads), (TPadKeys{false, true, false, true, false, true, true}));
}
