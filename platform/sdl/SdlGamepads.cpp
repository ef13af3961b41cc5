/*
 * Keeps the connected SDL game controllers open and turns their state into the program's own
 * gamepad records. Device events open and close the controllers; a read then polls each open one
 * and refills its record. The handles and the records are two lists matched by index, so they
 * change length together. Events are ignored until the subsystem has started.
 */
#include "platform/sdl/SdlGamepads.h"

#include <algorithm>

namespace {

SDL_JoystickID InstanceOf(SDL_GameController* Controller) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Controller));
}

// SDL gives an axis from -32768 to 32767 (a trigger from 0), and its
// controller documentation has sticks resting within about 8000 of their
// centre; a trigger rests at 0 with the same play.
constexpr double AxisTravel = 32768;
constexpr double AxisPlay = 8000;
// 8000 / 32768 is about 0.244 of the full travel, the same unit as the positions below.
constexpr TGamepadState::TDeadZones SdlDeadZones{AxisPlay / AxisTravel, AxisPlay / AxisTravel};

// Full left or up gives exactly -1, full right or down 32767 / 32768, just under 1.
double FractionOf(SDL_GameController* Controller, SDL_GameControllerAxis Axis) {
  return SDL_GameControllerGetAxis(Controller, Axis) / AxisTravel;
}

struct TButtonBinding {
  SDL_GameControllerButton Sdl;
  TGamepadState::TButton Button;
};

constexpr TButtonBinding ButtonTable[] = {
    {SDL_CONTROLLER_BUTTON_A, TGamepadState::ButtonA},
    {SDL_CONTROLLER_BUTTON_B, TGamepadState::ButtonB},
    {SDL_CONTROLLER_BUTTON_X, TGamepadState::ButtonX},
    {SDL_CONTROLLER_BUTTON_Y, TGamepadState::ButtonY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, TGamepadState::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, TGamepadState::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, TGamepadState::Start},
    {SDL_CONTROLLER_BUTTON_BACK, TGamepadState::Back},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, TGamepadState::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, TGamepadState::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, TGamepadState::DPadRight},
};

}  // namespace

void TSdlGamepads::Initialize() {
  // SDL counts subsystem starts, so a repeated call must not add one that Shutdown would not give
  // back. After a failure the next call tries again.
  if (!FInitialized) FInitialized = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void TSdlGamepads::Shutdown() {
  // The handles are closed while the subsystem that owns them still runs.
  for (SDL_GameController* Controller : FControllers) SDL_GameControllerClose(Controller);
  FControllers.clear();
  FStates.clear();
  if (FInitialized) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  FInitialized = false;
}

void TSdlGamepads::HandleEvent(const SDL_Event& Event) {
  if (!FInitialized) return;
  if (Event.type == SDL_CONTROLLERDEVICEADDED) {
    SDL_GameController* Controller = SDL_GameControllerOpen(Event.cdevice.which);
    if (!Controller) return;
    // SDL counts the opens of one device and hands out the same handle: a
    // controller announced twice is kept once.
    if (std::find(FControllers.begin(), FControllers.end(), Controller) != FControllers.end()) {
      // Gives back the extra open, so that the one close on removal releases the device.
      SDL_GameControllerClose(Controller);
      return;
    }
    FControllers.push_back(Controller);
    FStates.resize(FControllers.size());
  } else if (Event.type == SDL_CONTROLLERDEVICEREMOVED) {
    // Here the event's number is an instance id, while an added event carries a device index;
    // hence the search.
    const auto Gone = std::find_if(FControllers.begin(), FControllers.end(), [&](SDL_GameController* Controller) {
      return InstanceOf(Controller) == Event.cdevice.which;
    });
    if (Gone == FControllers.end()) return;
    SDL_GameControllerClose(*Gone);
    FControllers.erase(Gone);
    // This drops the last record, not the removed controller's own; Read rewrites every field, so
    // the shifted indexes do no harm.
    FStates.resize(FControllers.size());
  }
}

std::span<const TGamepadState> TSdlGamepads::Read() {
  for (size_t I = 0; I < FControllers.size(); ++I) {
    SDL_GameController* Controller = FControllers[I];
    TGamepadState& State = FStates[I];
    State.Buttons = 0;
    for (const TButtonBinding& Binding : ButtonTable)
      if (SDL_GameControllerGetButton(Controller, Binding.Sdl)) State.Buttons |= Binding.Button;
    State.LeftX = FractionOf(Controller, SDL_CONTROLLER_AXIS_LEFTX);
    State.LeftY = FractionOf(Controller, SDL_CONTROLLER_AXIS_LEFTY);
    State.RightTrigger = FractionOf(Controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    State.DeadZones = SdlDeadZones;
    State.Id = static_cast<uint32_t>(InstanceOf(Controller));  // a controller plugged in again gets a new one
  }
  // The caller gets a view of the records, which a later device event or Shutdown can invalidate.
  return FStates;
}
