#include "platform/shared/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "render/Presentation.h"

namespace {

constexpr int ButtonsAcrossShortSide = 5;
constexpr int FewestAcrossShortSide = 6;  // the smallest buttons, where that keeps them in the margins
constexpr int ButtonsPerGap = 8;          // the gap between buttons, and to the stage's edge
constexpr int GroupGaps = 2;              // a row of two buttons: a gap at the edge and one between

// A fifth of the stage's shorter side, or down to a sixth where that is
// small enough for a row of two buttons to fit into the margin beside the
// picture. A stage of no size has buttons of none.
int ButtonSize(int Width, int Height) {
  if (Width <= 0 || Height <= 0) return 0;
  const int Short = std::min(Width, Height);
  const int64_t Margin = PictureRect(Width, Height).Left;
  const int FittingMargin = static_cast<int>(Margin * ButtonsPerGap / (2 * ButtonsPerGap + GroupGaps));
  if (FittingMargin < Short / FewestAcrossShortSide) return Short / ButtonsAcrossShortSide;
  return std::min(FittingMargin, Short / ButtonsAcrossShortSide);
}

}  // namespace

TTouchButtonRects TouchButtonLayout(int Width, int Height) {
  const int Size = ButtonSize(Width, Height), Gap = Size / ButtonsPerGap;
  const int Bottom = Height - Gap, Top = Bottom - Size;  // the lower row
  const int Right = Width - Gap;
  const auto At = [Size](int Left, int Top) { return TRect{Left, Top, Left + Size, Top + Size}; };
  TTouchButtonRects Buttons{};
  Buttons[tbTurnLeft] = At(Gap, Top);
  Buttons[tbTurnRight] = At(2 * Gap + Size, Top);
  Buttons[tbThrust] = At(Right - 2 * Size - Gap, Top);
  Buttons[tbFire] = At(Right - Size, Top);
  Buttons[tbHyperspace] = At(Right - Size, Top - Gap - Size);
  return Buttons;
}

int StagePixel(double PagePixel, double Scale) {
  const double Pixel = std::nearbyint(PagePixel * Scale);
  if (std::isnan(Pixel)) return 0;
  // Both ends of an int's range are whole numbers a double holds exactly.
  constexpr double Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(Pixel, Lowest, Highest));
}

void TTouchControls::Arrange(int Width, int Height) {
  FButtons = TouchButtonLayout(Width, Height);
  FReach = ButtonSize(Width, Height) / ButtonsPerGap / 2;
}

int TTouchControls::ButtonAt(int X, int Y) const {
  // Each button answers up to half the gap around it, so that a finger
  // sliding from one to its neighbour never falls between them.
  for (int Button = 0; Button < TouchButtonCount; ++Button) {
    const TRect& R = FButtons[Button];
    if (X >= R.Left - FReach && X < R.Right + FReach && Y >= R.Top - FReach && Y < R.Bottom + FReach) return Button;
  }
  return NoButton;
}

void TTouchControls::Press(int Finger, int X, int Y) {
  if (Seen(Finger)) return;
  for (TFinger& Free : FFingers)
    if (!Free.Down) {
      const int Button = ButtonAt(X, Y);
      Free = {true, Finger, Button == NoButton ? StartFinger : Button};
      return;
    }
}

void TTouchControls::Move(int Finger, int X, int Y) {
  TFinger* Moved = Seen(Finger);
  if (Moved && Moved->Holds != StartFinger) Moved->Holds = ButtonAt(X, Y);
}

TTouchControls::TFinger* TTouchControls::Seen(int Finger) {
  for (TFinger& F : FFingers)
    if (F.Down && F.Id == Finger) return &F;
  return nullptr;
}

bool TTouchControls::Lift(int Finger) {
  TFinger* Lifted = Seen(Finger);
  if (Lifted) *Lifted = {};
  return Lifted != nullptr;
}

bool TTouchControls::IsHeld(TTouchButton Button) const {
  return std::any_of(FFingers.begin(), FFingers.end(),
                     [Button](const TFinger& F) { return F.Down && F.Holds == Button; });
}

bool TTouchControls::StartHeld() const {
  return std::any_of(FFingers.begin(), FFingers.end(),
                     [](const TFinger& F) { return F.Down && F.Holds == StartFinger; });
}

uint32_t TTouchControls::HeldButtons() const {
  uint32_t Held = 0;
  for (int Button = 0; Button < TouchButtonCount; ++Button)
    if (IsHeld(static_cast<TTouchButton>(Button))) Held |= 1u << Button;
  return Held;
}
