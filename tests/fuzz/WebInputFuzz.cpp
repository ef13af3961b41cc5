// The browser backend's input mapping, built natively: a line per event, its
// fields apart by tabs, as the page hands them over. Keys: "down", key,
// code; "up", key, code. Touches: "stage", width, height (the stage the
// buttons are laid out on); "scale", x, y (the stage's device pixels to a
// page pixel, 1 until told); "touchstart", finger, x, y; "touchmove",
// finger, x, y, in page pixels, any numbers; "touchend", finger. Game
// controllers: "pad", pressed buttons, stick x, stick y, trigger and, if
// given, the pad's index (0 when left out, as in the older inputs). And
// "blur", the page losing the focus. Each kind of event is one entry of
// Events below.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/GamepadKeys.h"
#include "platform/shared/TouchControls.h"
#include "platform/web/StandardPad.h"
#include "platform/web/WebKeys.h"

namespace {

// The buttons of the standard layout the page reads (page/Gamepads.js): it
// writes which are pressed as the bits of a whole number below 2^17, and
// the pad's index as a whole number that fits in 32 bits.
constexpr int PageButtons = 17;
// The pad event's field that holds the index, the last one.
constexpr size_t PadIndexField = 5;

struct TWebInput {
  TKeyStates Keys;
  TTouchControls Touch;
  double ScaleX = 1, ScaleY = 1;
};

using TFields = std::vector<std::string>;

// An event's strings reach the backend as C strings: a NUL ends one.
TFields Fields(std::string_view Line) {
  TFields Result;
  for (size_t Start = 0;;) {
    const size_t Tab = std::min(Line.find('\t', Start), Line.size());
    const std::string_view Field = Line.substr(Start, Tab - Start);
    Result.emplace_back(Field.substr(0, Field.find('\0')));
    if (Tab == Line.size()) return Result;
    Start = Tab + 1;
  }
}

// The numbers of fields First.. of an event; false when one is not a
// number of the type, which the page never sends.
template <typename T, size_t N>
bool Numbers(const TFields& Event, size_t First, T (&Values)[N]) {
  for (size_t I = 0; I < N; ++I) {
    const std::string& Text = Event[First + I];
    if (std::from_chars(Text.data(), Text.data() + Text.size(), Values[I]).ec != std::errc()) return false;
  }
  return true;
}

// What each event does, as the backend's handlers do it.
void KeyDown(TWebInput& Input, const TFields& Event) {
  const int Key = VirtualKeyOf(Event[1], Event[2]);
  Input.Keys.Press(Event[2], Key);
  IsGameKey(Key);
}

void KeyUp(TWebInput& Input, const TFields& Event) {
  const int Key = VirtualKeyOf(Event[1], Event[2]);
  Input.Keys.Release(Event[2], Key);
  IsGameKey(Key);
}

void Stage(TWebInput& Input, const TFields& Event) {
  int Size[2];
  if (Numbers(Event, 1, Size)) Input.Touch.Arrange(Size[0], Size[1]);
}

void Scale(TWebInput& Input, const TFields& Event) {
  double Scale[2];
  if (!Numbers(Event, 1, Scale)) return;
  Input.ScaleX = Scale[0];
  Input.ScaleY = Scale[1];
}

// A finger's id and where it is in page pixels, as the stage's pixels.
bool Finger(const TWebInput& Input, const TFields& Event, int& Id, int& X, int& Y) {
  int Ids[1];
  double At[2];
  if (!Numbers(Event, 1, Ids) || !Numbers(Event, 2, At)) return false;
  Id = Ids[0];
  X = StagePixel(At[0], Input.ScaleX);
  Y = StagePixel(At[1], Input.ScaleY);
  return true;
}

void TouchStart(TWebInput& Input, const TFields& Event) {
  int Id, X, Y;
  if (Finger(Input, Event, Id, X, Y)) Input.Touch.Press(Id, X, Y);
}

void TouchMove(TWebInput& Input, const TFields& Event) {
  int Id, X, Y;
  if (Finger(Input, Event, Id, X, Y)) Input.Touch.Move(Id, X, Y);
}

void TouchEnd(TWebInput& Input, const TFields& Event) {
  int Finger[1];
  if (Numbers(Event, 1, Finger)) Input.Touch.Lift(Finger[0]);
}

void Pad(TWebInput&, const TFields& Event) {
  unsigned Pressed[1];
  double Controls[3];
  uint32_t Index[1] = {0};
  if (!Numbers(Event, 1, Pressed) || Pressed[0] >= 1u << PageButtons || !Numbers(Event, 2, Controls) ||
      (Event.size() > PadIndexField && !Numbers(Event, PadIndexField, Index)))
    return;
  PadKeysOf(GamepadStateOf(
      {static_cast<double>(Pressed[0]), Controls[0], Controls[1], Controls[2], static_cast<double>(Index[0])}));
}

// Afterwards no key is down, by the keyboard or by a finger.
void Blur(TWebInput& Input, const TFields&) {
  Input.Keys.ReleaseAll();
  Input.Touch.LiftAll();
  for (int Key = 0; Key < 256; ++Key)
    if (Input.Keys.IsDown(Key)) std::abort();
  if (Input.Touch.HeldButtons() != 0 || Input.Touch.StartHeld()) std::abort();
}

struct TEventKind {
  std::string_view Name;
  size_t Fields;
  void (*Apply)(TWebInput&, const TFields&);
};

constexpr TEventKind Events[] = {
    {"down", 3, KeyDown},
    {"up", 3, KeyUp},
    {"stage", 3, Stage},
    {"scale", 3, Scale},
    {"touchstart", 4, TouchStart},
    {"touchmove", 4, TouchMove},
    {"touchend", 2, TouchEnd},
    {"pad", PadIndexField, Pad},
    {"pad", PadIndexField + 1, Pad},
    {"blur", 1, Blur},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
  TWebInput State;
  for (size_t Start = 0; Start < Input.size();) {
    const size_t End = std::min(Input.find('\n', Start), Input.size());
    const TFields Event = Fields(Input.substr(Start, End - Start));
    Start = End + 1;
    for (const TEventKind& Kind : Events)
      if (Event[0] == Kind.Name && Event.size() == Kind.Fields) Kind.Apply(State, Event);
  }
  return 0;
}
