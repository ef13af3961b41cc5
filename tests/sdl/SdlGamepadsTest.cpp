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
  EXPECT_EQ(Both[0].LeftX, -1.0);
  EXPECT_EQ(Both[0].Buttons, 0u);
  EXPECT_EQ(Both[1].Buttons, TGamepadState::Start);
  EXPECT_EQ(PadKeysOf(Both), (TPadKeys{true, false, false, false, false, true, true}));

  Unplug(First);
  const std::span<const TGamepadState> Left = Pump();
  ASSERT_EQ(Left.size(), 1u);
  EXPECT_EQ(Left[0].Buttons, TGamepadState::Start);
  Unplug(Second);
  EXPECT_TRUE(Pump().empty());
}

// Every control of a pad, moved on its own through SDL, reaches the game as
// the keys the mapping gives it, and the controls with no part in the game
// as none.
TEST_F(SdlGamepadsTest, EachControlReachesTheGameAsItsKeys) {
  SDL_Joystick* Stick = Plug();
  Pump();
  constexpr TPadKeys None{}, Left{true}, Right{false, true}, Thrust{false, false, true},
      Fire{false, false, false, true}, Hyper{false, false, false, false, true},
      StartAndPause{false, false, false, false, false, true, true},
      Pause{false, false, false, false, false, false, true}, FireAndStart{false, false, false, true, false, true};
  const struct {
    const char* Name;
    bool Axis;
    int Control;  // an SDL_GameControllerButton or SDL_GameControllerAxis
    int16_t Value;
    TPadKeys Keys;
    int16_t Rest = 0;  // a trigger rests at the bottom of the raw range
  } Cases[] = {
      {"A", false, SDL_CONTROLLER_BUTTON_A, 1, FireAndStart},
      {"B", false, SDL_CONTROLLER_BUTTON_B, 1, Thrust},
      {"X", false, SDL_CONTROLLER_BUTTON_X, 1, Hyper},
      {"Y", false, SDL_CONTROLLER_BUTTON_Y, 1, Hyper},
      {"left shoulder", false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, Hyper},
      {"right shoulder", false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1, Hyper},
      {"Start", false, SDL_CONTROLLER_BUTTON_START, 1, StartAndPause},
      {"d-pad up", false, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, Thrust},
      {"d-pad left", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, Left},
      {"d-pad right", false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, Right},
      {"d-pad down", false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1, None},
      {"Back", false, SDL_CONTROLLER_BUTTON_BACK, 1, Pause},
      {"left stick left", true, SDL_CONTROLLER_AXIS_LEFTX, -32768, Left},
      {"left stick left within SDL's play of 8000", true, SDL_CONTROLLER_AXIS_LEFTX, -8000, None},
      {"left stick left past SDL's play", true, SDL_CONTROLLER_AXIS_LEFTX, -8001, Left},
      {"left stick right past SDL's play", true, SDL_CONTROLLER_AXIS_LEFTX, 8001, Right},
      {"left stick right", true, SDL_CONTROLLER_AXIS_LEFTX, 32767, Right},
      {"left stick up", true, SDL_CONTROLLER_AXIS_LEFTY, -32768, Thrust},
      {"right trigger", true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, Fire, -32768},
      {"left trigger", true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, None, -32768},
      {"right stick", true, SDL_CONTROLLER_AXIS_RIGHTX, -32768, None},
  };
  for (const auto& Case : Cases) {
    const auto Move = [&](int16_t Value) {
      if (Case.Axis)
        SDL_JoystickSetVirtualAxis(Stick, Case.Control, Value);
      else
        SDL_JoystickSetVirtualButton(Stick, Case.Control, static_cast<Uint8>(Value));
    };
    Move(Case.Value);
    EXPECT_EQ(PadKeysOf(Pump()), Case.Keys) << Case.Name;
    Move(Case.Rest);
  }
  EXPECT_EQ(PadKeysOf(Pump()), None);
}
