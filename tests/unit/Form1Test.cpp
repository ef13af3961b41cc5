#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/VirtualKeys.h"
#include "tests/unit/HeadlessForm.h"

namespace {

class Form1Test : public ::testing::Test, protected THeadlessForm {};

}  // namespace

TEST(ClampFrameTime, CapsLongFramesAndNaN) {
  struct TCase {
    double In, Out;
  };
  const TCase Cases[] = {{0, 0}, {0.016, 0.016}, {0.05, 0.05}, {0.050001, 0.05}, {2.0, 0.05}};
  for (const TCase& Case : Cases) EXPECT_EQ(TForm1::ClampFrameTime(Case.In), Case.Out) << Case.In;
  // Comparisons with NaN are false, so a plain test for greater than 0.05 would let it through to
  // the game clock.
  EXPECT_EQ(TForm1::ClampFrameTime(std::numeric_limits<double>::quiet_NaN()), 0.05);
}

TEST_F(Form1Test, CreateSetsUpWindowClockAndAttractMode) {
  Create();
  EXPECT_EQ(Window->Caption(), MainWindowCaption());
  EXPECT_EQ(Window->ClientSize().Width, 1024);
  EXPECT_EQ(Window->ClientSize().Height, 768);
  EXPECT_TRUE(Window->Centered());
  ASSERT_TRUE(Form->FBackBuffer);
  EXPECT_EQ(Form->FBackBuffer->Width, 1024);
  EXPECT_EQ(Form->FBackBuffer->Height, 768);
  EXPECT_EQ(Window->Presentations(), 0);
  // This is more than 32 bits can hold, so a narrowed tick would show. Create takes the time
  // itself, which gives the first frame a starting point.
  EXPECT_EQ(Form->FLastTick, 5'000'000'000);
  EXPECT_EQ(Form->FFreq, THeadlessPlatform::Frequency);
  EXPECT_EQ(Form->FSynth.FNoiseSeed, TSynth::NoiseStartSeed);
  EXPECT_EQ(Form->FWorld.FHighScore, 10000);
  EXPECT_EQ(Form->FWorld.Mode(), TMode::Attract);
  EXPECT_EQ(Form->FWorld.FScore, 0);
  EXPECT_EQ(Form->FWorld.FLives, 0);
  EXPECT_EQ(Form->FWorld.FLevel, 0);
  EXPECT_TRUE(static_cast<bool>(Application.OnIdle));
}

TEST_F(Form1Test, FrameAfterALongPauseAdvancesByTheClamp) {
  Create();
  Platform.AdvanceSeconds(0.01);
  // Starts true, so that the false below must come from the handler.
  bool Done = true;
  Application.OnIdle(Done);
  EXPECT_FALSE(Done);
  EXPECT_DOUBLE_EQ(Form->FWorld.FGameTime, 0.01);
  Platform.AdvanceSeconds(2.0);
  Application.OnIdle(Done);
  // 0.01 from the first frame plus 2.0 cut to 0.05 gives 0.06.
  EXPECT_DOUBLE_EQ(Form->FWorld.FGameTime, 0.06);
  // The clock moves on to the real time, so the 1.95 seconds cut off are dropped and not made up
  // in later frames.
  EXPECT_EQ(Form->FLastTick, Platform.PerformanceCounter());
  EXPECT_EQ(Window->Presentations(), 2);
  EXPECT_EQ(Platform.SleptMs(), 2u);
}

TEST_F(Form1Test, EachKeyOfTheTableSetsItsFlag) {
  struct TCase {
    int Key;
    bool TWorld::*Flag;
  };
  const TCase Cases[] = {
      {vkLeft, &TWorld::FKeyLeft},  {vkA, &TWorld::FKeyLeft},       {vkRight, &TWorld::FKeyRight},
      {vkD, &TWorld::FKeyRight},    {vkUp, &TWorld::FKeyUp},        {vkW, &TWorld::FKeyUp},
      {vkSpace, &TWorld::FKeyFire}, {vkControl, &TWorld::FKeyFire}, {vkShift, &TWorld::FKeyHyper},
      {vkDown, &TWorld::FKeyHyper}, {vkH, &TWorld::FKeyHyper},
  };
  bool TWorld::*const Flags[] = {&TWorld::FKeyLeft, &TWorld::FKeyRight, &TWorld::FKeyUp, &TWorld::FKeyFire,
                                 &TWorld::FKeyHyper};
  Create();
  for (const TCase& Case : Cases) {
    Platform.ReleaseAllKeys();
    Platform.SetKey(Case.Key, true);
    Form->PollInput();
    for (bool TWorld::*Flag : Flags) EXPECT_EQ(Form->FWorld.*Flag, Flag == Case.Flag) << "key " << Case.Key;
  }
  Platform.ReleaseAllKeys();
  Platform.SetKey(vkLeft, true);
  Platform.SetKey(vkRight, true);
  Form->PollInput();
  EXPECT_TRUE(Form->FWorld.FKeyLeft);
  EXPECT_TRUE(Form->FWorld.FKeyRight);
}

// Each touch button holds its key's flag; a finger beside them holds the
// start key, Enter, and starts a game.
TEST_F(Form1Test, EachTouchButtonSetsItsKeysFlag) {
  const struct {
    TTouchButton Button;
    bool TWorld::*Flag;
  } Cases[] = {
      {tbTurnLeft, &TWorld::FKeyLeft}, {tbTurnRight, &TWorld::FKeyRight},  {tbThrust, &TWorld::FKeyUp},
      {tbFire, &TWorld::FKeyFire},     {tbHyperspace, &TWorld::FKeyHyper},
  };
  Create();
  Form->FWorld.FFireLock = true;  // no game starts from the fire button here
  for (const auto& Case : Cases) {
    Platform.SetTouchButtons(1u << Case.Button);
    Form->PollInput();
    for (const auto& Other : Cases)
      EXPECT_EQ(Form->FWorld.*Other.Flag, Other.Flag == Case.Flag) << "button " << Case.Button;
  }
  Platform.SetTouchButtons(0);
  Form->FWorld.FFireLock = false;
  Platform.SetScreenTouched(true);
  Form->PollInput();
  EXPECT_EQ(Form->FWorld.Mode(), TMode::Playing);
}

// The controllers add to the keys: a flag is set by either, and a pad's Start
// or A starts a game on the same terms as Enter and Space.
TEST_F(Form1Test, ControllersAddToTheKeysAndStartUnderTheSameLock) {
  Create();
  TGamepadState Stick;
  Stick.LeftX = -1;
  Stick.DeadZones.Stick = 0.25;
  TGamepadState Start;
  Start.Id = 1;
  Platform.SetGamepads({Stick, Start});
  Form->PollInput();  // the pads come, Start not yet held
  Start.Buttons = TGamepadState::Start;
  Platform.SetGamepads({Stick, Start});
  Platform.SetKey(vkSpace, false);
  Platform.SetKey(vkUp, true);
  Form->FWorld.FFireLock = true;
  Form->PollInput();
  EXPECT_TRUE(Form->FWorld.FKeyLeft);
  EXPECT_TRUE(Form->FWorld.FKeyUp);
  EXPECT_FALSE(Form->FWorld.FKeyRight);
  EXPECT_EQ(Form->FWorld.Mode(), TMode::Attract) << "Start with the fire lock held";

  Form->FWorld.FFireLock = false;
  Form->PollInput();
  EXPECT_EQ(Form->FWorld.Mode(), TMode::Playing);
  EXPECT_TRUE(Form->FWorld.FFireLock);

  Window->SetFocus(false);
  Form->PollInput();
  EXPECT_FALSE(Form->FWorld.FKeyLeft) << "controllers count only with the focus";
}

TEST_F(Form1Test, WithoutFocusEveryFlagDropsAndEscAndEnterAreIgnored) {
  Create();
  Platform.SetKey(vkUp, true);
  Platform.SetKey(vkSpace, true);
  Form->PollInput();
  ASSERT_TRUE(Form->FWorld.FKeyUp);
  const bool LockBefore = Form->FWorld.FFireLock;

  Window->SetFocus(false);
  Platform.SetKey(vkEscape, true);
  Platform.SetKey(vkReturn, true);
  Form->PollInput();
  EXPECT_FALSE(Form->FWorld.FKeyUp);
  EXPECT_FALSE(Form->FWorld.FKeyFire);
  EXPECT_FALSE(Application.Terminated());
  EXPECT_EQ(Form->FWorld.FFireLock, LockBefore);
}

TEST_F(Form1Test, EscClosesAndLeavesTheFlagsOfThePreviousFrame) {
  Create();
  Platform.SetKey(vkUp, true);
  Form->PollInput();
  Platform.SetKey(vkUp, false);
  Platform.SetKey(vkEscape, true);
  Form->PollInput();
  EXPECT_TRUE(Application.Terminated());
  // The key is up by now, so a flag that is still true shows that the poll ended at Esc without
  // taking over the keys.
  EXPECT_TRUE(Form->FWorld.FKeyUp);
}

TEST(Form1, StartKeysNeedTheFireLockClear) {
  struct TCase {
    const char* Name;
    int Key;
    bool LockBefore;
    bool Starts;
  };
  const TCase Cases[] = {
      {"Enter", vkReturn, false, true},
      {"Space", vkSpace, false, true},
      {"Ctrl never starts", vkControl, false, false},
      {"Enter with fire held", vkReturn, true, false},
  };
  for (const TCase& Case : Cases) {
    THeadlessForm Shell;
    Shell.Create();
    Shell.Form->FWorld.FFireLock = Case.LockBefore;
    Shell.Platform.SetKey(Case.Key, true);
    Shell.Form->PollInput();
    // A start is read off the lock: Enter turns it from false to true, while Ctrl leaves it false.
    EXPECT_EQ(Shell.Form->FWorld.FFireLock, Case.Starts || Case.LockBefore) << Case.Name;
  }
}

// Each press of F11, or of Enter with Alt held, switches the screen, also
// one that comes while the key still looks held (let go and pressed again
// between two frames); the Enter of Alt+Enter starts no game, and counts
// again only once it has been let go.
TEST_F(Form1Test, TheScreenKeysSwitchOncePerPressAndAltEnterStartsNothing) {
  const struct {
    std::vector<int> Held;
    int Pressed;  // the key of the frame's key-down event; 0 for none
    bool Fullscreen;
    TMode Mode;
  } Frames[] = {
      {{vkF11}, vkF11, true, TMode::Attract},
      {{vkF11}, 0, true, TMode::Attract},       // held
      {{vkF11}, vkF11, false, TMode::Attract},  // let go and pressed again within the frame
      {{}, 0, false, TMode::Attract},
      {{vkMenu, vkReturn}, 0, false, TMode::Attract},  // read before its key-down event has come
      {{vkMenu, vkReturn}, vkReturn, true, TMode::Attract},
      {{vkMenu, vkReturn}, 0, true, TMode::Attract},
      {{vkReturn}, 0, true, TMode::Attract},  // Alt let go first: Enter is still the switch's
      {{}, 0, true, TMode::Attract},
      {{vkReturn}, vkReturn, true, TMode::Playing},
  };
  Create();
  int Index = 0;
  for (const auto& Frame : Frames) {
    Platform.ReleaseAllKeys();
    for (const int Key : Frame.Held) Platform.SetKey(Key, true);
    if (Frame.Pressed) Platform.PushEvent({TEvent::KeyDown, Frame.Pressed});
    Application.Step();
    EXPECT_EQ(Window->IsFullscreen(), Frame.Fullscreen) << "frame " << Index;
    EXPECT_EQ(Form->FWorld.Mode(), Frame.Mode) << "frame " << Index;
    ++Index;
  }
}

// The pointer follows the window's fullscreen state as the backend reports
// it, whoever switched: hidden in fullscreen, shown in the window; without a
// report nothing changes.
TEST_F(Form1Test, ThePointerHidesInFullscreenAsReported) {
  Create();
  EXPECT_TRUE(Window->PointerShown());
  Window->ToggleFullscreen();
  Application.Step();
  EXPECT_TRUE(Window->PointerShown()) << "no report yet";
  Platform.PushEvent({TEvent::Screen, 0});
  Application.Step();
  EXPECT_FALSE(Window->PointerShown());
  Window->ToggleFullscreen();
  Platform.PushEvent({TEvent::Screen, 0});
  Application.Step();
  EXPECT_TRUE(Window->PointerShown());
}

// A key already down as the window comes (held on from the splash) acts only
// once it has been let go and pressed again.
TEST(Form1, KeysHeldAsTheWindowComesActOnlyAfterTheirRelease) {
  const struct {
    const char* Name;
    int Key;
    std::function<bool(THeadlessForm&)> Acted;
  } Cases[] = {
      {"Esc", vkEscape, [](THeadlessForm& S) { return S.Application.Terminated(); }},
      {"Space", vkSpace, [](THeadlessForm& S) { return S.Form->FWorld.Mode() == TMode::Playing; }},
      {"Enter", vkReturn, [](THeadlessForm& S) { return S.Form->FWorld.Mode() == TMode::Playing; }},
      {"M", vkM, [](THeadlessForm& S) { return S.Form->FWaveStream.FMuted.load(); }},
  };
  for (const auto& Case : Cases) {
    THeadlessForm Shell;
    Shell.Platform.SetKey(Case.Key, true);
    Shell.Create();
    Shell.Form->PollInput();
    Shell.Form->PollInput();
    EXPECT_FALSE(Case.Acted(Shell)) << Case.Name << " held";
    Shell.Platform.SetKey(Case.Key, false);
    Shell.Form->PollInput();
    Shell.Platform.SetKey(Case.Key, true);
    Shell.Form->PollInput();
    EXPECT_TRUE(Case.Acted(Shell)) << Case.Name << " pressed again";
  }
}

TEST_F(Form1Test, PresentsNothingWithoutBuffersOrClientArea) {
  Form->PresentFrame();
  EXPECT_EQ(Window->Presentations(), 0);

  Create();
  Window->SetClientSize(0, 600);
  Form->PresentFrame();
  EXPECT_EQ(Window->Presentations(), 0);

  Window->SetClientSize(1280, 720);
  Form->FormPaint();
  Form->FormResize();
  EXPECT_EQ(Window->Presentations(), 2);
  EXPECT_EQ(Window->Screen().Width, 1280);

  Window->SetClientSize(0, 0);
  // With no area to draw on, the last picture stays, still 1280 wide.
  Form->PresentFrame();
  EXPECT_EQ(Window->Screen().Width, 1280);

  Form->FormDestroy();
  Window->SetClientSize(1024, 768);
  // The window has its area back, but the form has been torn down, so the count stays at 2.
  Form->FormPaint();
  EXPECT_EQ(Window->Presentations(), 2);
  EXPECT_FALSE(static_cast<bool>(Application.OnIdle));
}

// The form hands the loop its handlers when it is created and takes them
// back when it is destroyed: a paint and a resize present the frame, a
// request to close ends the loop.
TEST_F(Form1Test, CreateHandsTheLoopItsHandlers) {
  Create();
  Platform.PushEvent({TEvent::Paint, 0});
  Platform.PushEvent({TEvent::Resize, 0});
  Application.OnIdle = nullptr;  // no frame of its own in between
  // One step takes both waiting events, with one presentation for each.
  EXPECT_TRUE(Application.Step());
  EXPECT_EQ(Window->Presentations(), 2);
  Platform.PushEvent({TEvent::Close, 0});
  EXPECT_FALSE(Application.Step());

  Form->FormDestroy();
  EXPECT_FALSE(static_cast<bool>(Application.OnPaint));
  EXPECT_FALSE(static_cast<bool>(Application.OnResize));
  EXPECT_FALSE(static_cast<bool>(Application.OnClose));
}
