/*
 * Turns the arguments into an answer first and writes it in a separate step, so choosing the text,
 * stream and status does no output itself. AnswerCommandLine fills the answer; DeliverAnswer picks
 * the stream from it and settles the final exit status. When the game is to start, the text stays
 * empty.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>

#include "app/Quoted.h"
#include "app/Version.h"

namespace {

constexpr int UsageStatus = 2;
constexpr int WriteFailureStatus = 1;

std::string VersionText() { return std::string(GameTitle) + " " + GameVersion + "\n"; }

std::string HelpText() {
  return "Usage: gravliths [--help | --version]\n"
         "Gravliths, an arcade space shooter in glowing vector lines: steer a small\n"
         "ship through a playfield whose edges wrap around, shoot the drifting rocks\n"
         "and the hostile saucer. Without an argument the game starts.\n"
         "Keys: Left/Right or A/D turn, Up or W thrusts, Space or Ctrl fires, Shift,\n"
         "Down or H jumps through hyperspace, Enter or Space starts a game, P or\n"
         "Pause pauses it, M switches the sound off and on, F11 or Alt+Enter\n"
         "switches to full screen, Esc quits. Game controllers work too.\n"
         "Exit status: 0 when the game is quit, 1 when no window can be opened,\n"
         "2 for an unexpected argument.\n";
}

}  // namespace

TCommandLineAnswer AnswerCommandLine(const std::vector<std::string>& Args) {
  TCommandLineAnswer Answer;
  if (Args.empty()) {
    Answer.StartGame = true;
  } else if (Args.size() == 1 && Args[0] == "--version") {
    Answer.Text = VersionText();
  } else if (Args.size() == 1 && Args[0] == "--help") {
    Answer.Text = HelpText();
  } else {
    // The first argument that is not a lone --version or --help.
    const std::string& Unexpected = Args[0] == "--version" || Args[0] == "--help" ? Args[1] : Args[0];
    // For "--version extra" the message names extra; Args[1] exists there because a lone --version
    // or --help was taken above.
    Answer.Text = "gravliths: unexpected argument " + Quoted(Unexpected) + " (see gravliths --help)\n";
    Answer.ToStandardError = true;
    Answer.ExitStatus = UsageStatus;
  }
  return Answer;
}

int DeliverAnswer(const TCommandLineAnswer& Answer, std::FILE* Out, std::FILE* Err) {
  std::FILE* const Stream = Answer.ToStandardError ? Err : Out;
  // The flush brings out a write error that buffering would hide, such as a full disk, while it
  // can still change the status.
  const bool Written = std::fputs(Answer.Text.c_str(), Stream) >= 0 && std::fflush(Stream) == 0;
  // A failure on Err leaves no stream to report it on, so the answer's own status stands.
  if (Written || Answer.ToStandardError) return Answer.ExitStatus;
  std::fprintf(Err, "gravliths: cannot write the answer: %s\n", std::strerror(errno));
  return WriteFailureStatus;
}
