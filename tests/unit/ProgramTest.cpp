#include <gtest/gtest.h>

#include <optional>

#include "app/Program.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Runs the program's steps until it ends; its exit status, or none when it
// still runs after Steps of them.
std::optional<int> RunSteps(TProgram& Program, int Steps) {
  for (int I = 0; I < Steps; ++I)
    if (const std::optional<int> Exit = Program.Step()) return Exit;
  return std::nullopt;
}

}  // namespace

// A request to end the program while the splash shows ends it there: the
// game window and the sound device are never opened for it.
TEST(ProgramTest, QuitDuringTheSplashEndsBeforeTheGameOpens) {
  THeadlessPlatform Platform;
  Platform.WaveDevice().SetOpenResult(WaveNoError);
  TProgram Program(Platform);
  ASSERT_EQ(Program.Step(), std::nullopt);  // the splash is up
  Platform.PushEvent({TEvent::Quit, 0});
  EXPECT_EQ(RunSteps(Program, 10), 0);
  EXPECT_EQ(Platform.MainWindowsCreated(), 0);
  EXPECT_TRUE(Platform.WaveDevice().Events().empty());
}

// Dismissed, the splash hands over to the game, whose device opens.
TEST(ProgramTest, DismissedSplashOpensTheGame) {
  THeadlessPlatform Platform;
  Platform.WaveDevice().SetOpenResult(WaveNoError);
  TProgram Program(Platform);
  ASSERT_EQ(Program.Step(), std::nullopt);
  Platform.PushEvent({TEvent::Click, 0});
  EXPECT_EQ(RunSteps(Program, 3), std::nullopt);
  EXPECT_EQ(Platform.MainWindowsCreated(), 1);
  EXPECT_FALSE(Platform.WaveDevice().Events().empty());
}

// The Esc that dismissed the splash, still held as the game window comes, is
// not the game's: the game goes on until Esc is let go and pressed again.
TEST(ProgramTest, EscHeldFromTheSplashDoesNotEndTheGame) {
  THeadlessPlatform Platform;
  TProgram Program(Platform);
  ASSERT_EQ(Program.Step(), std::nullopt);
  Platform.SetKey(vkEscape, true);
  Platform.PushEvent({TEvent::KeyDown, vkEscape});
  ASSERT_EQ(Program.Step(), std::nullopt);
  ASSERT_EQ(Platform.MainWindowsCreated(), 1);
  EXPECT_EQ(RunSteps(Program, 10), std::nullopt);
  Platform.SetKey(vkEscape, false);
  EXPECT_EQ(RunSteps(Program, 2), std::nullopt);
  Platform.SetKey(vkEscape, true);
  EXPECT_EQ(RunSteps(Program, 10), 0);
}
