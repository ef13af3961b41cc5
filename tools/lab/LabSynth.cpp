/*
 * Drives the sound synthesizer from text commands and prints the samples it makes. LabSynth splits
 * each line into words and hands them to one TSynthSession, which sets world flags, triggers
 * sounds or fills a buffer. The session lasts for the whole input, so flags and triggers from
 * earlier lines are in place for a later fill. Perform reports a problem as text, and LabSynth
 * puts the line's position in front and throws.
 */
#include "tools/lab/LabSynth.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <sstream>

#include "audio/Synth.h"
#include "game/World.h"
#include "tools/lab/LabError.h"
#include "tools/lab/LineReader.h"
#include "tools/lab/Numbers.h"
#include "tools/lab/StandardOutput.h"

namespace {

// The game flags the synthesizer reads, by their command names.
struct TFlagCommand {
  const char* Name;
  // Returning a reference lets Perform assign straight to the world's own flag; the lambdas
  // capture nothing, so they convert to plain function pointers.
  TAtomicFlag& (*Flag)(TWorld&);
};

constexpr TFlagCommand FlagCommands[] = {
    {"attract", [](TWorld& W) -> TAtomicFlag& { return W.FAttractMode; }},
    {"alive", [](TWorld& W) -> TAtomicFlag& { return W.FPlayer.Alive; }},
    {"thrusting", [](TWorld& W) -> TAtomicFlag& { return W.FPlayer.Thrusting; }},
    {"saucer", [](TWorld& W) -> TAtomicFlag& { return W.FUFO.Active; }},
    {"small", [](TWorld& W) -> TAtomicFlag& { return W.FUFO.IsSmall; }},
};

std::vector<std::string> SplitWords(const std::string& Line) {
  std::istringstream Words(Line);
  std::vector<std::string> Result;
  for (std::string Word; Words >> Word;) Result.push_back(Word);
  return Result;
}

constexpr const char* SamplesName = "the samples";

void WriteSamples(const std::vector<int16_t>& Samples) {
  char Text[8];
  for (int16_t Sample : Samples) {
    // The longest sample, -32768, takes six characters; to_chars may use seven of the eight, which
    // keeps a byte for the newline.
    char* End = std::to_chars(Text, Text + sizeof Text - 1, Sample).ptr;
    *End++ = '\n';
    WriteOut(Text, static_cast<size_t>(End - Text), SamplesName);
  }
}

// The synthesizer in the state the main window leaves it in after creation.
class TSynthSession {
public:
  TSynthSession() {
    FWorld.FAttractMode = true;
    FSynth.FNoiseSeed = TSynth::NoiseStartSeed;
  }

  // Performs one command; a message saying what is wrong with it otherwise.
  std::string Perform(const std::vector<std::string>& Words) {
    // Words must not be empty: Words[0] would not exist and size() - 1 would wrap round. LabSynth
    // skips blank lines first.
    const std::string& Command = Words[0];
    const size_t Arguments = Words.size() - 1;
    if (Command == "fill") {
      if (Arguments != 1) return "'fill' wants one number of samples";
      long long Count = 0;
      // The bounds keep the cast to int32_t lossless: 2147483648 is refused. Negative counts pass.
      if (!ParseNumber(Words[1], Count) || Count < std::numeric_limits<int32_t>::min() ||
          Count > std::numeric_limits<int32_t>::max())
        return "'fill' wants a whole number of samples, not " + Quoted(Words[1]);
      return Fill(static_cast<int32_t>(Count));
    }
    if (Command == "laser" || Command == "saucer-laser" || Command == "beat") {
      if (Arguments != 0) return "'" + Command + "' takes no argument";
      if (Command == "laser") {
        FSynth.TriggerShipLaser();
      } else if (Command == "saucer-laser") {
        FSynth.TriggerSaucerLaser();
      } else {
        // Flipped before use, so successive beats alternate between the two values.
        FWorld.FBeatToggle = !FWorld.FBeatToggle;
        FSynth.TriggerHeartbeat(FWorld.FBeatToggle);
      }
      return {};
    }
    if (Command == "explosion") {
      if (Arguments != 1 || (Words[1] != "ship" && Words[1] != "rock")) return "'explosion' wants 'ship' or 'rock'";
      FSynth.TriggerExplosion(Words[1] == "ship");
      return {};
    }
    for (const TFlagCommand& Flag : FlagCommands) {
      if (Command != Flag.Name) continue;
      if (Arguments != 1 || (Words[1] != "0" && Words[1] != "1")) return "'" + Command + "' wants 0 or 1";
      Flag.Flag(FWorld) = Words[1] == "1";
      return {};
    }
    return "unknown command " + Quoted(Command);
  }

private:
  std::string Fill(int32_t Count) {
    std::vector<int16_t> Samples;
    // Running out of memory becomes a message, so that it is reported with its line like a bad
    // command. A negative count gives an empty buffer, yet reaches the synthesizer unchanged.
    try {
      Samples.resize(static_cast<size_t>(std::max(Count, 0)));
    } catch (const std::bad_alloc&) {
      return "no memory for " + std::to_string(Count) + " samples";
    }
    FSynth.FillAudioBuffer(Samples.data(), Count);
    WriteSamples(Samples);
    return {};
  }

  // Declared before FSynth, whose initializer uses the world.
  TWorld FWorld;
  TSynth FSynth{SynthFlagsOf(FWorld)};
};

}  // namespace

int LabSynth(const std::vector<std::string>& Args, std::FILE* In) {
  if (!Args.empty())
    throw TLabError("synth: unknown option " + Quoted(Args[0]) +
                    "; it takes none and reads its commands from standard input");
  TSynthSession Session;
  TLineReader Lines(In, "synth");
  for (std::string Line; Lines.Next(Line);) {
    const std::vector<std::string> Words = SplitWords(Line);
    if (Words.empty() || Words[0][0] == '#') continue;
    if (const std::string Problem = Session.Perform(Words); !Problem.empty()) throw TLabError(Lines.Where() + Problem);
  }
  FinishOut(SamplesName);
  return 0;
}
