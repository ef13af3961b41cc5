#pragma once
#include <array>

#include "render/Rect.h"

// The buttons a touch screen plays with, in the order they are drawn.
enum TTouchButton : int { tbTurnLeft, tbTurnRight, tbThrust, tbFire, tbHyperspace, TouchButtonCount };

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

// The fingers on a touch screen as the keys they hold, for the game to poll
// like a keyboard's: a finger that lands on a button holds that button's key
// (Left, Right, Up, Space, Shift) for as long as it stays on a button, the
// key of whichever button it has slid onto; a finger that lands beside the
// buttons holds Enter, the start key, until it is lifted. Coordinates are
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

  bool IsDown(int VirtualKey) const;
  bool IsHeld(TTouchButton Button) const;
  // Whether a finger that landed beside the buttons is down: Enter's.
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
