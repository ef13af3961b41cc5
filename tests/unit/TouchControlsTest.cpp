#include <gtest/gtest.h>

#include <limits>

#include "platform/shared/TouchControls.h"
#include "render/Presentation.h"

namespace {

// What the fingers hold, as bits: one for each button, and the start's.
constexpr unsigned Bit(TTouchButton Button) { return 1u << Button; }
constexpr unsigned Start = 1u << TouchButtonCount;

bool Inside(const TRect& Inner, const TRect& Outer) {
  return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
         Inner.Bottom <= Outer.Bottom;
}

bool Overlap(const TRect& A, const TRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

struct TLayoutCase {
  int Width, Height;
  int Size;        // of each square button
  bool InMargins;  // beside the picture, not over it; elsewhere they may lie over it
};

constexpr TLayoutCase LayoutCases[] = {
    {1024, 768, 153, false},   // no margins: over the picture's lower corners
    {1920, 1080, 216, false},  // margins narrower than two buttons
    {2340, 1080, 200, true},   // a phone held sideways: the buttons shrink to fit the margins
    {1600, 768, 128, true},    // just wide enough at a sixth of the height
    {3000, 900, 180, true},    // margins to spare: a fifth of the height
    {768, 1024, 153, false},   // upright: at the bottom, hyperspace over the picture
};

TEST(TouchControlsTest, ButtonsLieInTheStageApartAndWhereTheMarginsAllow) {
  for (const TLayoutCase& Case : LayoutCases) {
    const TRect Stage{0, 0, Case.Width, Case.Height};
    const TRect Picture = PictureRect(Case.Width, Case.Height);
    const TTouchButtonRects Buttons = TouchButtonLayout(Case.Width, Case.Height);
    for (int I = 0; I < TouchButtonCount; ++I) {
      const TRect& B = Buttons[I];
      SCOPED_TRACE(testing::Message() << Case.Width << " x " << Case.Height << ", button " << I);
      EXPECT_EQ(B.Right - B.Left, Case.Size);
      EXPECT_EQ(B.Bottom - B.Top, Case.Size);
      EXPECT_TRUE(Inside(B, Stage));
      if (Case.InMargins) {
        EXPECT_FALSE(Overlap(B, Picture));
      }
      for (int J = I + 1; J < TouchButtonCount; ++J) EXPECT_FALSE(Overlap(B, Buttons[J])) << J;
    }
    EXPECT_LT(Buttons[tbTurnRight].Right, Case.Width / 2);
    EXPECT_GT(Buttons[tbThrust].Left, Case.Width / 2);
  }
}

TEST(TouchControlsTest, AStageOfNoSizeHasButtonsOfNone) {
  for (const auto& [Width, Height] : {std::pair{0, 0}, {0, 768}, {1024, 0}, {-5, 768}, {1024, -5}})
    for (const TRect& B : TouchButtonLayout(Width, Height)) {
      EXPECT_EQ(B.Left, B.Right) << Width << " x " << Height;
      EXPECT_EQ(B.Top, B.Bottom) << Width << " x " << Height;
    }
}

// Page pixels to device pixels, whatever numbers the browser hands over.
TEST(TouchControlsTest, StagePixelsAreTheNearestWithinTheRangeOfAnInt) {
  constexpr double Inf = std::numeric_limits<double>::infinity(), NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr int Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
  // clang-format off
  const struct {
    double Page, Scale;
    int Pixel;
  } Cases[] = {
      // the nearest device pixel, halves to the even one
      {400.3, 2, 801}, {12.25, 2, 24}, {12.75, 2, 26}, {-3.5, 1.5, -5},
      // the ends of an int's range, and beyond them
      {2147483647.4, 1, Highest}, {-2147483648.4, 1, Lowest}, {2147483648, 1, Highest},
      {1e300, 1e10, Highest}, {-1e300, 3, Lowest}, {Inf, 1, Highest}, {-Inf, 2, Lowest},
      // no number
      {NaN, 1, 0}, {5, NaN, 0}, {0, Inf, 0},
  };
  // clang-format on
  for (const auto& Case : Cases)
    EXPECT_EQ(StagePixel(Case.Page, Case.Scale), Case.Pixel) << Case.Page << " x " << Case.Scale;
}

class TouchFixture : public testing::Test {
protected:
  void SetUp() override { Touch.Arrange(1600, 768); }

  // The centre of a button.
  int X(TTouchButton Button) const { return (Touch.Buttons()[Button].Left + Touch.Buttons()[Button].Right) / 2; }
  int Y(TTouchButton Button) const { return (Touch.Buttons()[Button].Top + Touch.Buttons()[Button].Bottom) / 2; }
  void Press(int Finger, TTouchButton Button) { Touch.Press(Finger, X(Button), Y(Button)); }

  unsigned Held() const { return Touch.HeldButtons() | (Touch.StartHeld() ? Start : 0); }

  TTouchControls Touch;
};

TEST_F(TouchFixture, EachButtonIsHeldAloneByItsFinger) {
  for (int Button = 0; Button < TouchButtonCount; ++Button) {
    Press(7, static_cast<TTouchButton>(Button));
    EXPECT_EQ(Held(), Bit(static_cast<TTouchButton>(Button))) << Button;
    EXPECT_TRUE(Touch.IsHeld(static_cast<TTouchButton>(Button)));
    EXPECT_FALSE(Touch.StartHeld());
    EXPECT_TRUE(Touch.Lift(7));
    EXPECT_EQ(Held(), 0u);
  }
}

TEST_F(TouchFixture, AFingerBesideTheButtonsHoldsTheStartEvenOnceItSlidesOntoOne) {
  Touch.Press(1, 800, 384);
  EXPECT_EQ(Held(), Start);
  Touch.Move(1, X(tbFire), Y(tbFire));
  EXPECT_EQ(Held(), Start);
  EXPECT_TRUE(Touch.StartHeld());
  EXPECT_FALSE(Touch.IsHeld(tbFire));
  EXPECT_TRUE(Touch.Lift(1));
  EXPECT_EQ(Held(), 0u);
  EXPECT_FALSE(Touch.StartHeld());
}

TEST_F(TouchFixture, SeveralFingersHoldTheirButtonsTogether) {
  Press(1, tbTurnLeft);
  Press(2, tbFire);
  Press(3, tbThrust);
  EXPECT_EQ(Held(), Bit(tbTurnLeft) | Bit(tbFire) | Bit(tbThrust));
  EXPECT_TRUE(Touch.Lift(2));
  EXPECT_EQ(Held(), Bit(tbTurnLeft) | Bit(tbThrust));
  Press(2, tbFire);  // fire again while turning
  EXPECT_EQ(Held(), Bit(tbTurnLeft) | Bit(tbFire) | Bit(tbThrust));
}

TEST_F(TouchFixture, AFingerSlidingBetweenButtonsHoldsTheOneItIsOn) {
  Press(1, tbTurnLeft);
  // Halfway between the two turning buttons, then on the right one.
  Touch.Move(1, (Touch.Buttons()[tbTurnLeft].Right + Touch.Buttons()[tbTurnRight].Left) / 2, Y(tbTurnLeft));
  EXPECT_NE(Held(), 0u);
  Touch.Move(1, X(tbTurnRight), Y(tbTurnRight));
  EXPECT_EQ(Held(), Bit(tbTurnRight));
  Touch.Move(1, 800, 384);  // off the buttons
  EXPECT_EQ(Held(), 0u);
  Touch.Move(1, X(tbTurnLeft), Y(tbTurnLeft));
  EXPECT_EQ(Held(), Bit(tbTurnLeft));
}

TEST_F(TouchFixture, UnseenFingersChangeNothing) {
  EXPECT_FALSE(Touch.Lift(4));
  Touch.Move(4, X(tbFire), Y(tbFire));
  EXPECT_EQ(Held(), 0u);
  // Ten fingers beside the buttons fill every place; the eleventh, on fire,
  // goes unseen, and so does its lifting.
  for (int Finger = 0; Finger < 10; ++Finger) Touch.Press(Finger, 800, 100 + Finger);
  Press(10, tbFire);
  EXPECT_EQ(Held(), Start);
  EXPECT_FALSE(Touch.Lift(10));
  Touch.LiftAll();
  EXPECT_EQ(Held(), 0u);
  EXPECT_FALSE(Touch.Lift(0));
}

TEST_F(TouchFixture, AFingerPressedTwiceStaysOneFinger) {
  Press(1, tbHyperspace);
  Press(1, tbFire);
  EXPECT_EQ(Held(), Bit(tbHyperspace));
  EXPECT_TRUE(Touch.Lift(1));
  EXPECT_EQ(Held(), 0u);
}

}  // namespace
