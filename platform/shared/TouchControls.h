#pragma once
#include <array>

#include <cstdint>

#include "platform/Touch.h"
#include "render/Rect.h"

using TTouchButtonRects = std::array<TRect, TouchButtonCount>;

// Where the buttons lie on a stage of Width x Height device pixels: in the
// lower corners, turning at the left, thrust, fire and hyperspace at the
// right, about a fifth of the stage's shorter side each. A stage wide enough
// holds them in the black margins beside the picture; elsewhere they lie
// over the picture's lower corners.
TTouchButtonRects TouchButtonLayout(int Width, int Height);

// A finger's coordinate in page pixels, as the browser gives it, times the
// device pixels to a page pixel: the nearest device pixel, held within the
// range of an int; 0 where the product is no number.
int StagePixel(double PagePixel, double Scale);

// The fingers on a touch screen as the buttons they hold, for the game to
// poll like a keyboard: a finger that lands on a button holds that button for
// as long as it stays on a button, whichever button it has slid onto; a
// finger that lands beside the buttons holds the start, until it is lifted.
// Which key each one is, is the shell's to say (app/KeyState.cpp). Coordinates are
// device pixels of the stage; fingers are told apart by the browser's ids.
class TTouchControls {
public:
  // The stage the buttons are laid out on; fingers already down keep what
  // they hold until they move.
  void Arrange(int Width, int Height);
  const TTouchButtonRects& Buttons() const { return FButtons; }

  // A finger that went down, and one that moved. Fingers beyond the most
  // two hands can put down go unseen, as do the moves of unseen fingers.
  void Press(int Finger, int X, int Y);
  void Move(int Finger, int X, int Y);
  // A finger that was lifted; true when it was one of those seen.
  bool Lift(int Finger);
  void LiftAll() { FFingers = {}; }

  bool IsHeld(TTouchButton Button) const;
  // The buttons held, a bit (1 << TTouchButton) for each.
  uint32_t HeldButtons() const;
  // Whether a finger that landed beside the buttons is down.
  bool StartHeld() const;

  // Shown once the screen has been touched, hidden once a key is pressed.
  void Show(bool Shown) { FShown = Shown; }
  bool Shown() const { return FShown; }

private:
  static constexpr int NoButton = -1;  // a finger that slid off the buttons
  static constexpr int StartFinger = TouchButtonCount;

  struct TFinger {
    bool Down = false;
    int Id = 0;
    int Holds = NoButton;  // a TTouchButton, NoButton or StartFinger
  };
  int ButtonAt(int X, int Y) const;
  TFinger* Seen(int Finger);

  TTouchButtonRects FButtons{};
  int FReach = 0;  // how far beyond its edges a button answers
  std::array<TFinger, 10> FFingers{};
  bool FShown = false;
};
