// gravliths-lab: runs the game's core headless, for tests, replays and timing.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "tools/lab/LabError.h"
#include "tools/lab/LabRun.h"
#include "tools/lab/LabSynth.h"

namespace {

constexpr const char* Usage =
    "usage: gravliths-lab run --seed N --frames F [--dt D] [--keys FILE|random|pilot] [--every K] [--check] [--png "
    "FILE]"
    " | gravliths-lab synth < COMMANDS";

}  // namespace

// The exit code is the command's own result, or 2 when a TLabError or a failed allocation ends it.
int main(int argc, char** argv) {
  try {
    // Skips the program's name, so Args[0] is the command.
    const std::vector<std::string> Args(argv + 1, argv + argc);
    if (Args.empty()) throw TLabError(Usage);
    // The check above guarantees one element, which keeps begin() + 1 within range.
    const std::vector<std::string> Rest(Args.begin() + 1, Args.end());
    if (Args[0] == "run") return LabRun(Rest);
    if (Args[0] == "synth") return LabSynth(Rest, stdin);
    throw TLabError("unknown command " + Quoted(Args[0]) + "; " + Usage);
  } catch (const TLabError& Error) {
    std::fprintf(stderr, "gravliths-lab: %s\n", Error.what());
    return 2;
  } catch (const std::bad_alloc&) {
    // Fixed text, so reporting the failure needs no string to be built.
    std::fprintf(stderr, "gravliths-lab: out of memory\n");
    return 2;
  }
}
