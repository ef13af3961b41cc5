#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "app/GamepadKeys.h"
#include "platform/win32/XInputLibrary.h"
#include "platform/win32/XInputPads.h"

namespace {

// Four slots that a test plugs controllers into, standing in for XInput;
// each slot counts how often it was asked.
struct TFakeSlot {
  bool Plugged = false;
  XINPUT_GAMEPAD Pad{};
  int Reads = 0;
};
TFakeSlot FakeSlots[XUSER_MAX_COUNT];

DWORD WINAPI FakeGetState(DWORD UserIndex, XINPUT_STATE* State) {
  if (UserIndex >= XUSER_MAX_COUNT) return ERROR_BAD_ARGUMENTS;
  TFakeSlot& Slot = FakeSlots[UserIndex];
  ++Slot.Reads;
  if (!Slot.Plugged) return ERROR_DEVICE_NOT_CONNECTED;
  State->dwPacketNumber = static_cast<DWORD>(Slot.Reads);
  State->Gamepad = Slot.Pad;
  return ERROR_SUCCESS;
}

class XInputPadsTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (TFakeSlot& Slot : FakeSlots) Slot = {};
  }
  // How often each slot was asked since the last call.
  std::array<int, XUSER_MAX_COUNT> TakeReads() {
    std::array<int, XUSER_MAX_COUNT> Reads{};
    for (size_t I = 0; I < Reads.size(); ++I) Reads[I] = std::exchange(FakeSlots[I].Reads, 0);
    return Reads;
  }

  TXInputPads Pads{&FakeGetState};
};

using TReads = std::array<int, XUSER_MAX_COUNT>;

}  // namespace

// A slot with a controller is read on every call; an empty one once, then
// again only when a second has passed since it was found empty.
TEST_F(XInputPadsTest, EmptySlotsAreAskedOnceASecond) {
  FakeSlots[1].Plugged = true;
  FakeSlots[1].Pad.wButtons = XINPUT_GAMEPAD_START;
  EXPECT_EQ(Pads.Read(5000).size(), 1u);
  EXPECT_EQ(TakeReads(), (TReads{1, 1, 1, 1}));
  for (uint64_t Now = 5001; Now < 6000; Now += 111) ASSERT_EQ(Pads.Read(Now).size(), 1u);
  EXPECT_EQ(TakeReads(), (TReads{0, 9, 0, 0}));
  const std::span<const TGamepadState> Read = Pads.Read(6000);
  ASSERT_EQ(Read.size(), 1u);
  EXPECT_EQ(Read[0].Buttons, TGamepadState::Start);
  EXPECT_EQ(TakeReads(), (TReads{1, 1, 1, 1}));
}

// Plugged in while the game runs: found at the empty slot's next try, at
// most a second later, and listed in the order of the slots.
TEST_F(XInputPadsTest, APadPluggedInIsFoundWithinASecond) {
  FakeSlots[3].Plugged = true;
  FakeSlots[3].Pad.wButtons = XINPUT_GAMEPAD_B;
  EXPECT_EQ(Pads.Read(0).size(), 1u);
  FakeSlots[0].Plugged = true;
  FakeSlots[0].Pad.wButtons = XINPUT_GAMEPAD_A;
  EXPECT_EQ(Pads.Read(999).size(), 1u);
  const std::span<const TGamepadState> Both = Pads.Read(1000);
  ASSERT_EQ(Both.size(), 2u);
  EXPECT_EQ(Both[0].Buttons, TGamepadState::ButtonA);
  EXPECT_EQ(Both[1].Buttons, TGamepadState::ButtonB);
}

// Pulled out with the stick and a button held: the very next read has no
// controller and the game no key; the slot then waits its second.
TEST_F(XInputPadsTest, APadPulledOutReleasesAtOnce) {
  FakeSlots[2].Plugged = true;
  FakeSlots[2].Pad.sThumbLX = -32768;
  FakeSlots[2].Pad.wButtons = XINPUT_GAMEPAD_A;
  EXPECT_EQ(PadKeysOf(Pads.Read(0)), (TPadKeys{true, false, false, true, false, true}));
  FakeSlots[2].Plugged = false;
  EXPECT_TRUE(Pads.Read(16).empty());
  TakeReads();
  EXPECT_TRUE(Pads.Read(1015).empty());
  EXPECT_EQ(TakeReads(), (TReads{1, 1, 0, 1})) << "the slot pulled out waits a second from then";
  FakeSlots[2].Plugged = true;
  EXPECT_EQ(Pads.Read(1016).size(), 1u);
}

TEST(XInputPads, WithoutXInputThereAreNoControllers) {
  TXInputPads Pads(nullptr);
  EXPECT_TRUE(Pads.Read(0).empty());
  EXPECT_TRUE(Pads.Read(1000).empty());
}

// Each control of an XInput pad reaches the game as the keys the mapping
// gives it, past XInput's own documented dead zones.
TEST(XInputPads, EachControlReachesTheGameAsItsKeys) {
  constexpr TPadKeys None{}, Left{true}, Right{false, true}, Thrust{false, false, true},
      Fire{false, false, false, true}, Hyper{false, false, false, false, true},
      StartAndPause{false, false, false, false, false, true, true},
      Pause{false, false, false, false, false, false, true}, FireAndStart{false, false, false, true, false, true};
  const auto Pad = [](WORD Buttons, SHORT X = 0, SHORT Y = 0, BYTE Trigger = 0) {
    XINPUT_GAMEPAD Pad{};
    Pad.wButtons = Buttons;
    Pad.sThumbLX = X;
    Pad.sThumbLY = Y;
    Pad.bRightTrigger = Trigger;
    return Pad;
  };
  constexpr SHORT Play = XINPUT_GAMEPAD_LEFT_THUMB_DEADZONE;
  constexpr BYTE Threshold = XINPUT_GAMEPAD_TRIGGER_THRESHOLD;
  const struct {
    const char* Name;
    XINPUT_GAMEPAD Pad;
    TPadKeys Keys;
  } Cases[] = {
      {"A", Pad(XINPUT_GAMEPAD_A), FireAndStart},
      {"B", Pad(XINPUT_GAMEPAD_B), Thrust},
      {"X", Pad(XINPUT_GAMEPAD_X), Hyper},
      {"Y", Pad(XINPUT_GAMEPAD_Y), Hyper},
      {"left shoulder", Pad(XINPUT_GAMEPAD_LEFT_SHOULDER), Hyper},
      {"right shoulder", Pad(XINPUT_GAMEPAD_RIGHT_SHOULDER), Hyper},
      {"Start", Pad(XINPUT_GAMEPAD_START), StartAndPause},
      {"Back", Pad(XINPUT_GAMEPAD_BACK), Pause},
      {"d-pad up", Pad(XINPUT_GAMEPAD_DPAD_UP), Thrust},
      {"d-pad down", Pad(XINPUT_GAMEPAD_DPAD_DOWN), None},
      {"d-pad left", Pad(XINPUT_GAMEPAD_DPAD_LEFT), Left},
      {"d-pad right", Pad(XINPUT_GAMEPAD_DPAD_RIGHT), Right},
      {"stick pressed in", Pad(XINPUT_GAMEPAD_LEFT_THUMB), None},
      {"stick left", Pad(0, -32768), Left},
      {"stick left within the dead zone", Pad(0, -Play), None},
      {"stick left past the dead zone", Pad(0, -Play - 1), Left},
      {"stick right within the dead zone", Pad(0, Play), None},
      {"stick right past the dead zone", Pad(0, Play + 1), Right},
      {"stick up (positive in XInput) past the dead zone", Pad(0, 0, Play + 1), Thrust},
      {"stick up within the dead zone", Pad(0, 0, Play), None},
      {"stick down", Pad(0, 0, -32768), None},
      {"trigger at its threshold", Pad(0, 0, 0, Threshold), None},
      {"trigger past its threshold", Pad(0, 0, 0, Threshold + 1), Fire},
  };
  for (const auto& Case : Cases) EXPECT_EQ(PadKeysOf(GamepadStateOf(Case.Pad)), Case.Keys) << Case.Name;
}

// The first DLL of the list that loads and exports XInputGetState is kept.
TEST(XInputLibrary, TakesTheFirstDllThatOffersIt) {
  const struct {
    const char* Name;
    std::vector<const wchar_t*> Dlls;
    bool Found;
  } Cases[] = {
      {"none", {}, false},
      {"a DLL that is not there", {L"gravliths-no-such-dll.dll"}, false},
      {"a DLL without the function", {L"kernel32.dll"}, false},
      {"the system's, after those", {L"gravliths-no-such-dll.dll", L"kernel32.dll", L"xinput1_4.dll"}, true},
  };
  for (const auto& Case : Cases) EXPECT_EQ(TXInputLibrary(Case.Dlls).GetState() != nullptr, Case.Found) << Case.Name;
  XINPUT_STATE State{};
  const TXInputLibrary System;
  ASSERT_NE(System.GetState(), nullptr);
  EXPECT_NE(System.GetState()(XUSER_MAX_COUNT, &State), ERROR_SUCCESS) << "a slot past the last";
}
