#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/GamepadKeys.h"
#include "platform/sdl/SdlGamepads.h"

namespace {

// SDL's virtual controllers stand in for real ones: plugged in, moved and
// unplugged through SDL's own calls, seen by the program through the same
// events and reads as hardware. No display and no device are needed.
class SdlGamepadsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    Pads.Initialize();
  }
  void TearDown() override {
    for (SDL_Joystick* Stick : Handles) SDL_JoystickClose(Stick);
    Pads.Shutdown();
    SDL_Quit();
  }

  // Plugs in a controller with every button and axis; returns the handle that moves it.
  SDL_Joystick* Plug() {
    const int Index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(Index, 0) << SDL_GetError();
    SDL_Joystick* Stick = SDL_JoystickOpen(Index);
    EXPECT_NE(Stick, nullptr) << SDL_GetError();
    Handles.push_back(Stick);
    return Stick;
  }

  void Unplug(SDL_Joystick* Stick) {
    const SDL_JoystickID Id = SDL_JoystickInstanceID(Stick);
    std::erase(Handles, Stick);
    SDL_JoystickClose(Stick);
    for (int I = 0; I < SDL_NumJoysticks(); ++I) {
      if (SDL_JoystickGetDeviceInstanceID(I) == Id) {
        ASSERT_EQ(SDL_JoystickDetachVirtual(I), 0) << SDL_GetError();
      }
    }
  }

  // What the event loop does between frames.
  std::span<const TGamepadState> Pump() {
    SDL_Event Event;
    while (SDL_PollEvent(&Event)) Pads.HandleEvent(Event);
    return Pads.Read();
  }

  TSdlGamepads Pads;
  std::vector<SDL_Joystick*> Handles;
};

}  // namespace

TEST_F(SdlGamepadsTest, ControllersComeAndGoAndEachIsReadOnItsOwn) {
  EXPECT_TRUE(Pump().empty());
  SDL_Joystick* First = Plug();
  SDL_Joystick* Second = Plug();
  ASSERT_EQ(Pump().size(), 2u);
  SDL_Event Again{};
  Again.type = SDL_CONTROLLERDEVICEADDED;
  Again.cdevice.which = 0;
  SDL_PushEvent(&Again);
  ASSERT_EQ(Pump().size(), 2u) << "a controller announced again is kept once";

  SDL_JoystickSetVirtualButton(Second, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualAxis(First, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  const std::span<const TGamepadState> Both = Pump();
  ASSERT_EQ(Both.size(), 2u);
  EXPECT_EQ(Both[0].LeftX, -32768);
  EXPECT_EQ(Both[0].Buttons, 0u);
  EXPECT_EQ(Both[1].Buttons, TGamepadState::Start);
  EXPECT_EQ(PadKeysOf(Both), (TPadKeys{true, false, false, false, false, true}));

  Unplug(First);
  const std::span<const TGamepadState> Left = Pump();
  ASSERT_EQ(Left.size(), 1u);
  EXPECT_EQ(Left[0].Buttons, TGamepadState::Start);
  Unplug(Second);
  EXPECT_TRUE(Pump().empty());
}

// Each button and axis SDL names reaches the state as the button or axis of
// the same name.
TEST_F(SdlGamepadsTest, ButtonsAndAxesArriveUnderTheirNames) {
  SDL_Joystick* Stick = Plug();
  Pump();
  const struct {
    SDL_GameControllerButton Sdl;
    TGamepadState::TButton Button;
  } Buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, TGamepadState::ButtonA},
      {SDL_CONTROLLER_BUTTON_B, TGamepadState::ButtonB},
      {SDL_CONTROLLER_BUTTON_X, TGamepadState::ButtonX},
      {SDL_CONTROLLER_BUTTON_Y, TGamepadState::ButtonY},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, TGamepadState::LeftShoulder},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, TGamepadState::RightShoulder},
      {SDL_CONTROLLER_BUTTON_START, TGamepadState::Start},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, TGamepadState::DPadUp},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, TGamepadState::DPadLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, TGamepadState::DPadRight},
      {SDL_CONTROLLER_BUTTON_BACK, TGamepadState::TButton{}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, TGamepadState::TButton{}},
  };
  for (const auto& Case : Buttons) {
    SDL_JoystickSetVirtualButton(Stick, Case.Sdl, 1);
    EXPECT_EQ(Pump()[0].Buttons, static_cast<uint32_t>(Case.Button)) << SDL_GameControllerGetStringForButton(Case.Sdl);
    SDL_JoystickSetVirtualButton(Stick, Case.Sdl, 0);
  }
  EXPECT_EQ(Pump()[0].Buttons, 0u);

  SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_LEFTX, 12345);
  SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_LEFTY, -23456);
  SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualAxis(Stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  const TGamepadState State = Pump()[0];
  EXPECT_EQ(State.LeftX, 12345);
  EXPECT_EQ(State.LeftY, -23456);
  EXPECT_EQ(State.RightTrigger, 32767);
}
