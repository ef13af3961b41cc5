#pragma once
#include <cstdio>
#include <string>
#include <vector>

// What the program answers to its arguments: with none it starts the game;
// --version and --help are answered on standard output with exit status 0;
// anything else gets one line on standard error naming it, and status 2.
struct TCommandLineAnswer {
  bool StartGame = false;
  std::string Text;
  bool ToStandardError = false;
  int ExitStatus = 0;
};

// Args are the arguments after the program's name.
TCommandLineAnswer AnswerCommandLine(const std::vector<std::string>& Args);

// Writes the answer's text to Out or Err and returns its exit status, or 1
// with a line on Err when the answer on Out cannot be written.
int DeliverAnswer(const TCommandLineAnswer& Answer, std::FILE* Out, std::FILE* Err);
