#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "render/Scene.h"
#include "tests/unit/HeadlessForm.h"

namespace {

constexpr double FrameSeconds = 1.0 / 64;  // a binary fraction: sums of it are exact

// The shell running frame by frame from the clock, as the message loop runs it.
struct TPauseShell : THeadlessForm {
  TPauseShell() { Create(); }

  // One frame FrameSeconds after the last, with exactly these keys down,
  // these pads connected (one that holds nothing unless told), and a finger
  // on the touch screen or none.
  void Frame(const std::vector<int>& Keys = {}, std::vector<TGamepadState> Pads = {TGamepadState{}},
             bool Touched = false) {
    Platform.ReleaseAllKeys();
    for (int Key : Keys) Platform.SetKey(Key, true);
    Platform.SetGamepads(std::move(Pads));
    Platform.SetScreenTouched(Touched);
    Platform.AdvanceSeconds(FrameSeconds);
    bool Done = true;
    Application.OnIdle(Done);
  }
  void Frames(int Count, std::initializer_list<int> Keys = {}) {
    for (int I = 0; I < Count; ++I) Frame(Keys);
  }
  // A frame with a finger beside the touch buttons, which holds Enter too.
  void Touched(std::vector<int> Keys = {}) {
    Keys.push_back(vkReturn);
    Frame(Keys, {}, true);
  }

  void StartGame() {
    Frame({vkReturn});
    Frame();
    ASSERT_EQ(Form->FWorld.Mode(), TMode::Playing);
  }

  int ActiveShots() const {
    const auto& Shots = Form->FWorld.FBullets;
    return static_cast<int>(std::count_if(Shots.begin(), Shots.end(), [](const TBullet& B) { return B.Active; }));
  }

  double GameTime() const { return Form->FWorld.FGameTime; }
  bool Paused() const { return Form->Paused(); }
};

TGamepadState PadWith(TGamepadState::TButton Button) {
  TGamepadState Pad;
  Pad.Buttons = Button;
  return Pad;
}

// The controls that pause and resume, each pressed as one frame of the shell.
struct TPauseControl {
  const char* Name;
  std::function<void(TPauseShell&)> Press;
};

const std::vector<TPauseControl>& PauseControls() {
  static const std::vector<TPauseControl> Controls = {
      {"P", [](TPauseShell& S) { S.Frame({vkP}); }},
      {"Pause", [](TPauseShell& S) { S.Frame({vkPause}); }},
      {"a controller's Start", [](TPauseShell& S) { S.Frame({}, {PadWith(TGamepadState::Start)}); }},
      {"a controller's Back", [](TPauseShell& S) { S.Frame({}, {PadWith(TGamepadState::Back)}); }},
  };
  return Controls;
}

// What moves in the world, written out in full precision.
std::string MovingState(const TWorld& W) {
  std::ostringstream Out;
  Out.precision(17);
  Out << W.FGameTime << ' ' << W.FPlayer.Pos.X << ' ' << W.FPlayer.Pos.Y << ' ' << W.FPlayer.Angle << ' '
      << W.FPlayer.InvulnTimer << ' ' << W.FBeatTimer << ' ' << W.FUFOSpawnTimer << ' ' << W.FScore;
  for (const TGravlith& G : W.FGravliths) Out << ' ' << G.Pos.X << ' ' << G.Pos.Y << ' ' << G.Angle;
  for (const TBullet& B : W.FBullets) Out << ' ' << B.Active << ' ' << B.Pos.X << ' ' << B.Life;
  for (const TParticle& P : W.FParticles) Out << ' ' << P.Active << ' ' << P.Life;
  return Out.str();
}

}  // namespace

TEST(Pause, EachControlPausesAndResumesAGameInPlayOncePerPress) {
  for (const TPauseControl& Control : PauseControls()) {
    TPauseShell S;
    S.StartGame();
    Control.Press(S);
    EXPECT_TRUE(S.Paused()) << Control.Name;
    EXPECT_TRUE(S.Form->FWaveStream.FVoicesHeld) << Control.Name;
    Control.Press(S);
    Control.Press(S);
    EXPECT_TRUE(S.Paused()) << Control.Name << " held";
    S.Frame();
    Control.Press(S);
    EXPECT_FALSE(S.Paused()) << Control.Name;
    EXPECT_FALSE(S.Form->FWaveStream.FVoicesHeld) << Control.Name;
  }
}

TEST(Pause, ControlsDoNothingOnTheTitleAndGameOverScreens) {
  for (const TPauseControl& Control : PauseControls()) {
    for (const TMode Mode : {TMode::Attract, TMode::GameOver}) {
      TPauseShell S;
      S.Form->FWorld.FAttractMode = Mode == TMode::Attract;
      const double Before = S.GameTime();
      Control.Press(S);
      EXPECT_FALSE(S.Paused()) << Control.Name;
      EXPECT_EQ(S.GameTime(), Before + FrameSeconds) << Control.Name;
    }
  }
}

// A pause key or Start held on into a game that starts does not pause it.
TEST(Pause, KeyHeldIntoANewGameDoesNotPauseIt) {
  TPauseShell S;
  S.Frame({vkP});
  S.Frame({vkP, vkReturn});
  EXPECT_EQ(S.Form->FWorld.Mode(), TMode::Playing);
  S.Frame({vkP});
  EXPECT_FALSE(S.Paused());

  TPauseShell Pad;
  const std::vector<TGamepadState> Start = {PadWith(TGamepadState::Start)};
  Pad.Frame();
  Pad.Frame({}, Start);
  EXPECT_EQ(Pad.Form->FWorld.Mode(), TMode::Playing) << "Start starts a game on the title";
  Pad.Frame({}, Start);
  EXPECT_FALSE(Pad.Paused());
}

// A controller that comes with Start or Back already held (plugged in so,
// or dropping out and coming back with a thumb on the button) does not
// continue a paused game; once let go, its next press does.
TEST(Pause, AControllerThatComesWithAButtonHeldContinuesOnlyAfterItsRelease) {
  const auto Pad = [](uint32_t Id, uint32_t Buttons) {
    TGamepadState State;
    State.Id = Id;
    State.Buttons = Buttons;
    return State;
  };
  const struct {
    const char* Name;
    std::vector<TGamepadState> Before;  // the frame before the button comes
    std::vector<TGamepadState> Held;    // the frames it is held in
    std::vector<TGamepadState> Released;
  } Cases[] = {
      {"plugged in beside another with Start held",
       {Pad(0, 0)},
       {Pad(0, 0), Pad(1, TGamepadState::Start)},
       {Pad(0, 0), Pad(1, 0)}},
      {"the only one plugged in with Back held", {}, {Pad(0, TGamepadState::Back)}, {Pad(0, 0)}},
      {"back from a drop-out with Back held", {}, {Pad(3, TGamepadState::Back)}, {Pad(3, 0)}},
      {"back under a new name with Start held", {Pad(5, 0)}, {Pad(6, TGamepadState::Start)}, {Pad(6, 0)}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TPauseShell S;
    S.Frame({}, {Pad(3, 0)});
    S.StartGame();
    S.Frame({vkP});
    ASSERT_TRUE(S.Paused());
    S.Frame({}, Case.Before);
    S.Frame({}, Case.Held);
    S.Frame({}, Case.Held);
    EXPECT_TRUE(S.Paused()) << "a button held as its pad came";
    S.Frame({}, Case.Released);
    S.Frame({}, Case.Held);
    EXPECT_FALSE(S.Paused()) << "the next press continues";
  }
}

TEST(Pause, PausedGameStandsStillAndShowsTheNotice) {
  TPauseShell S;
  S.StartGame();
  S.Frames(20, {vkUp, vkLeft});
  S.Frame({vkSpace});  // a shot in flight and the flame's flicker running
  S.Frame({vkP});
  ASSERT_TRUE(S.Paused());
  const std::string Frozen = MovingState(S.Form->FWorld);
  const std::vector<uint32_t> Picture = S.Form->FBackBuffer->Pixels;
  const int Presented = S.Window->Presentations();

  for (int I = 0; I < 100; ++I) {
    S.Frame({vkUp, vkLeft, vkSpace, vkShift, vkReturn});
    S.Frame();
  }
  EXPECT_EQ(MovingState(S.Form->FWorld), Frozen);
  EXPECT_TRUE(S.Form->FBackBuffer->Pixels == Picture) << "the paused picture changed";
  EXPECT_EQ(S.Window->Presentations(), Presented + 200);

  // The notice is drawn over the playfield: without it the picture differs.
  RenderScene(S.Form->FWorld, *S.Form->FCanvas);
  EXPECT_FALSE(S.Form->FBackBuffer->Pixels == Picture);
  DrawPauseNotice(*S.Form->FCanvas);
  EXPECT_TRUE(S.Form->FBackBuffer->Pixels == Picture);
}

// Paused frames read the clock too: the frame that resumes advances by the
// time since the paused frame before it, not by the time spent paused.
TEST(Pause, ResumeAdvancesByOneFrame) {
  TPauseShell S;
  S.StartGame();
  S.Frame({vkP});
  const double Paused = S.GameTime();
  S.Frames(640);  // ten seconds
  S.Platform.AdvanceSeconds(3);
  S.Frame();
  S.Frame({vkP});
  EXPECT_FALSE(S.Paused());
  EXPECT_EQ(S.GameTime(), Paused + FrameSeconds);
  S.Frame();
  EXPECT_EQ(S.GameTime(), Paused + 2 * FrameSeconds);
}

TEST(Pause, FireHeldThroughTheResumeWaitsForItsRelease) {
  TPauseShell S;
  S.StartGame();
  S.Frame({vkP});
  S.Frames(5, {vkSpace});
  S.Frame({vkSpace, vkP});
  ASSERT_FALSE(S.Paused());
  S.Frames(5, {vkSpace});
  EXPECT_EQ(S.ActiveShots(), 0);
  S.Frame();
  S.Frame({vkSpace});
  EXPECT_EQ(S.ActiveShots(), 1);

  // Fire pressed in the resuming frame itself is held through it just the same.
  S.Frame({vkP});
  S.Frame();
  S.Frame({vkControl, vkP});
  S.Frame({vkControl});
  EXPECT_EQ(S.ActiveShots(), 1);
}

TEST(Pause, LosingTheFocusPausesAGameInPlayAndRegainingItDoesNotResume) {
  for (const TMode Mode : {TMode::Attract, TMode::GameOver}) {
    TPauseShell S;
    S.Form->FWorld.FAttractMode = Mode == TMode::Attract;
    S.Window->SetFocus(false);
    S.Frame();
    S.Platform.PushEvent({TEvent::Deactivate, 0});
    S.Application.Step();
    S.Window->SetFocus(true);
    S.Frame();
    EXPECT_FALSE(S.Paused()) << "on the title and game-over screens";
  }

  TPauseShell S;
  S.StartGame();
  S.Window->SetFocus(false);
  S.Frame();
  EXPECT_TRUE(S.Paused());
  // A P that went down in another window resumes only once pressed here.
  S.Frame({vkP});
  S.Window->SetFocus(true);
  S.Frames(3, {vkP});
  EXPECT_TRUE(S.Paused());
  S.Frame();
  S.Frame({vkP});
  EXPECT_FALSE(S.Paused());

  // The focus lost and back between two frames, told by the platform's
  // event, pauses just the same.
  S.Frame();
  S.Platform.PushEvent({TEvent::Deactivate, 0});
  S.Application.Step();
  EXPECT_TRUE(S.Paused());
  const double Paused = S.GameTime();
  S.Frame();
  EXPECT_EQ(S.GameTime(), Paused);
}

// The touch player's P: a tap beside the buttons continues a game paused by
// any means, once per tap, and never pauses one; keys keep their rules.
TEST(Pause, ATapContinuesAPausedGameAndPausesNone) {
  TPauseShell S;
  S.StartGame();
  for (int I = 0; I < 3; ++I) {
    S.Touched();
    S.Frame();
  }
  EXPECT_FALSE(S.Paused()) << "taps in play";

  S.Frame({vkP});
  S.Frame({vkReturn});
  EXPECT_TRUE(S.Paused()) << "Enter from the keyboard";
  const double Paused = S.GameTime();
  S.Touched();
  EXPECT_FALSE(S.Paused());
  EXPECT_FALSE(S.Form->FWaveStream.FVoicesHeld);
  EXPECT_EQ(S.GameTime(), Paused + FrameSeconds);
  S.Touched();
  S.Touched();
  EXPECT_FALSE(S.Paused()) << "the finger left down";

  // A finger that rests through the pause continues only once lifted and
  // put down again.
  S.Touched({vkP});
  ASSERT_TRUE(S.Paused());
  S.Touched();
  S.Touched();
  EXPECT_TRUE(S.Paused()) << "a resting finger";
  S.Frame();
  S.Touched();
  EXPECT_FALSE(S.Paused());

  // Hidden and shown again, as when the player switches apps.
  S.Frame();
  S.Window->SetFocus(false);
  S.Frame();
  ASSERT_TRUE(S.Paused());
  S.Window->SetFocus(true);
  S.Frame();
  S.Touched();
  EXPECT_FALSE(S.Paused());
}

TEST(Pause, EscQuitsWhilePaused) {
  TPauseShell S;
  S.StartGame();
  S.Frame({vkP});
  S.Frame({vkEscape});
  EXPECT_TRUE(S.Application.Terminated());
}

// M toggles on each press, on every screen and while paused, and changes
// nothing of the game.
TEST(Mute, MTogglesTheStreamsSilenceOncePerPress) {
  TPauseShell S;
  TPauseShell Unmuted;
  const auto Both = [&](std::initializer_list<int> Keys, std::initializer_list<int> Without) {
    S.Frame(Keys);
    Unmuted.Frame(Without);
  };
  Both({vkM}, {});
  EXPECT_TRUE(S.Form->FWaveStream.FMuted) << "on the title";
  Both({vkM}, {});
  EXPECT_TRUE(S.Form->FWaveStream.FMuted) << "held";
  Both({vkReturn}, {vkReturn});
  Both({vkM}, {});
  EXPECT_FALSE(S.Form->FWaveStream.FMuted) << "in play";
  Both({vkP}, {vkP});
  Both({vkM}, {});
  EXPECT_TRUE(S.Form->FWaveStream.FMuted) << "paused";
  Both({}, {});
  Both({vkP}, {vkP});
  for (int I = 0; I < 60; ++I) {
    Both({vkM, vkUp, vkSpace}, {vkUp, vkSpace});
    Both({vkLeft}, {vkLeft});
  }
  EXPECT_EQ(MovingState(S.Form->FWorld), MovingState(Unmuted.Form->FWorld));
  EXPECT_FALSE(Unmuted.Form->FWaveStream.FMuted);
}
