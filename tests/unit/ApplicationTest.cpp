#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// An application whose handlers note their calls: P paint, R resize, D
// deactivation, S screen change, C close, I idle. The close handler terminates, as the main form's does.
struct TNotingApplication {
  TNotingApplication() {
    Application.OnPaint = [this] { Calls += "P"; };
    Application.OnResize = [this] { Calls += "R"; };
    Application.OnDeactivate = [this] { Calls += "D"; };
    Application.OnScreenChange = [this] { Calls += "S"; };
    Application.OnClose = [this] {
      Calls += "C";
      Application.Terminate();
    };
    Application.OnIdle = [this](bool& Done) {
      Calls += "I";
      Done = IdleDone;
    };
  }

  THeadlessPlatform Platform;
  TApplication Application{Platform};
  std::string Calls;
  bool IdleDone = false;
};

}  // namespace

// Each pending event goes to its handler, then the idle handler runs; a
// request to close ends the loop there, and what came after it is left.
TEST(Application, HandsEachEventToItsHandlerThenIdles) {
  struct TCase {
    const char* Name;
    std::vector<TEvent::TKind> Events;
    const char* Calls;
    bool GoesOn;
  };
  const TCase Cases[] = {
      {"nothing pending", {}, "I", true},
      {"paint, resize, the focus lost and a screen change",
       {TEvent::Paint, TEvent::Resize, TEvent::Deactivate, TEvent::Screen},
       "PRDSI",
       true},
      {"keys and clicks are polled instead", {TEvent::KeyDown, TEvent::Click}, "I", true},
      {"close", {TEvent::Paint, TEvent::Close, TEvent::Paint}, "PC", false},
      {"quit", {TEvent::Quit}, "C", false},
  };
  for (const TCase& Case : Cases) {
    TNotingApplication Noting;
    for (TEvent::TKind Kind : Case.Events) Noting.Platform.PushEvent({Kind, 0});
    EXPECT_EQ(Noting.Application.Step(), Case.GoesOn) << Case.Name;
    EXPECT_EQ(Noting.Calls, Case.Calls) << Case.Name;
    EXPECT_EQ(Noting.Application.Terminated(), !Case.GoesOn) << Case.Name;
  }
}

// An idle handler that is done waits a millisecond before the next pass;
// one that is not goes on at once. A terminated loop calls nothing more.
TEST(Application, SleepsOnlyWhenTheIdleHandlerIsDone) {
  for (bool Done : {false, true}) {
    TNotingApplication Noting;
    Noting.IdleDone = Done;
    EXPECT_TRUE(Noting.Application.Step());
    EXPECT_EQ(Noting.Platform.SleptMs(), Done ? 1u : 0u) << Done;
    Noting.Application.Terminate();
    EXPECT_FALSE(Noting.Application.Step());
    EXPECT_EQ(Noting.Calls, "I") << Done;
  }
}

// Without a main form's handlers, a request to close still ends the loop.
TEST(Application, ClosesWithoutHandlers) {
  THeadlessPlatform Platform;
  TApplication Application(Platform);
  Platform.PushEvent({TEvent::Paint, 0});
  EXPECT_TRUE(Application.Step());
  Platform.PushEvent({TEvent::Close, 0});
  EXPECT_FALSE(Application.Step());
}
