/*
 * Checks how the program answers its command line, in two stages: AnswerCommandLine turns the
 * arguments into a TCommandLineAnswer, and DeliverAnswer writes that answer to one of two streams
 * and returns the exit status. A table of argument lists covers the first stage without any
 * stream. The delivery tests pass temporary files in place of the standard streams and read them
 * back through ContentOf.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Version.h"

namespace {

struct TCase {
  std::vector<std::string> Args;
  bool StartGame;
  bool ToStandardError;
  int ExitStatus;
  // Only a prefix of the expected text, so an empty string accepts whatever text comes.
  std::string TextStart;
};

TEST(CommandLineTest, AnswersEachKindOfArguments) {
  // With several arguments the message names the one that doesn't fit: 'now' after --version, but
  // 'level' before it. In the last row the digit 2 is spelled \x32 because a hex escape takes in
  // every hex digit that follows, so \x9b2 would be read as one escape.
  const TCase Cases[] = {
      {{}, true, false, 0, ""},
      {{"--version"}, false, false, 0, std::string("Gravliths ") + GameVersion + "\n"},
      {{"--help"}, false, false, 0, "Usage: gravliths [--help | --version]\n"},
      {{"--fullscreen"}, false, true, 2, "gravliths: unexpected argument '--fullscreen' (see gravliths --help)\n"},
      {{"-h"}, false, true, 2, "gravliths: unexpected argument '-h'"},
      {{""}, false, true, 2, "gravliths: unexpected argument ''"},
      {{"--version", "now"}, false, true, 2, "gravliths: unexpected argument 'now'"},
      {{"--help", "--help"}, false, true, 2, "gravliths: unexpected argument '--help'"},
      {{"level", "--version"}, false, true, 2, "gravliths: unexpected argument 'level'"},
      {{"two\nlines"}, false, true, 2, "gravliths: unexpected argument 'two\\nlines' (see gravliths --help)\n"},
      {{"\xc2\x9b\x32J\xe2\x80\xa8"}, false, true, 2, "gravliths: unexpected argument '\\xC2\\x9B2J\\xE2\\x80\\xA8' "},
  };
  for (const TCase& Case : Cases) {
    const std::string Shown = ::testing::PrintToString(Case.Args);
    const TCommandLineAnswer Answer = AnswerCommandLine(Case.Args);
    EXPECT_EQ(Answer.StartGame, Case.StartGame) << Shown;
    EXPECT_EQ(Answer.ToStandardError, Case.ToStandardError) << Shown;
    EXPECT_EQ(Answer.ExitStatus, Case.ExitStatus) << Shown;
    EXPECT_EQ(Answer.Text.substr(0, Case.TextStart.size()), Case.TextStart) << Shown;
    if (Answer.ToStandardError) {
      // The first newline must also be the last character, which keeps an error to one line even
      // when the argument itself holds a newline.
      EXPECT_EQ(Answer.Text.find('\n'), Answer.Text.size() - 1) << Shown;
    }
  }
}

// Reads back what a stream got.
std::string ContentOf(std::FILE* Stream) {
  // A stream just written to must be repositioned before it can be read.
  std::rewind(Stream);
  std::string Text;
  // Char is an int so that a 0xFF byte stays distinct from EOF.
  for (int Char; (Char = std::fgetc(Stream)) != EOF;) Text += static_cast<char>(Char);
  return Text;
}

TEST(CommandLineTest, HelpNamesTheKeysAndTheExitStatus) {
  const std::string Help = AnswerCommandLine({"--help"}).Text;
  for (const char* Part : {"Left/Right", "Space", "hyperspace", "Esc quits", "Exit status: 0"}) {
    EXPECT_NE(Help.find(Part), std::string::npos) << Part;
  }
}

TEST(CommandLineTest, DeliversTheAnswerToItsStream) {
  // One argument for each stream: --version answers on Out with status 0, --bogus on Err with
  // status 2.
  for (const char* Arg : {"--version", "--bogus"}) {
    std::FILE* const Out = std::tmpfile();
    std::FILE* const Err = std::tmpfile();
    ASSERT_TRUE(Out && Err);
    const TCommandLineAnswer Answer = AnswerCommandLine({Arg});
    EXPECT_EQ(DeliverAnswer(Answer, Out, Err), Answer.ExitStatus) << Arg;
    EXPECT_EQ(ContentOf(Answer.ToStandardError ? Err : Out), Answer.Text) << Arg;
    EXPECT_EQ(ContentOf(Answer.ToStandardError ? Out : Err), "") << Arg;
    std::fclose(Out);
    std::fclose(Err);
  }
}

// An answer that cannot be written is no success: status 1 and a line on
// standard error. A stream open only for reading refuses every write.
TEST(CommandLineTest, AnswerThatCannotBeWrittenFails) {
  const std::string Path = ::testing::TempDir() + "gravliths-command-line-read-only";
  // Opening with "r" needs an existing file, so an empty one is made first.
  std::FILE* const Made = std::fopen(Path.c_str(), "w");
  ASSERT_TRUE(Made);
  std::fclose(Made);
  std::FILE* const ReadOnly = std::fopen(Path.c_str(), "r");
  std::FILE* const Err = std::tmpfile();
  ASSERT_TRUE(ReadOnly && Err);
  EXPECT_EQ(DeliverAnswer(AnswerCommandLine({"--version"}), ReadOnly, Err), 1);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  EXPECT_EQ(ContentOf(Err).rfind("gravliths: cannot write the answer: ", 0), 0u);
  std::fclose(ReadOnly);
  std::fclose(Err);
  std::remove(Path.c_str());
}

}  // namespace
