/*
 * Turns run's arguments into a TRunOptions in one pass from left to right. Each flag is checked
 * for being known and not yet given, then its value is taken from the next argument, parsed and
 * range-checked; required flags are looked for last. The first problem throws, so a caller gets
 * complete options or none.
 */
#include "tools/lab/RunOptions.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "app/Unit1.h"
#include "tools/lab/LabError.h"
#include "tools/lab/Numbers.h"

TRunOptions ParseRunOptions(const std::vector<std::string>& Args) {
  TRunOptions Options;
  constexpr const char* ValueOptions[] = {"--seed", "--frames", "--dt", "--keys", "--every", "--png"};
  std::vector<std::string> Given;
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string& Flag = Args[I];
    const bool TakesValue = std::find(std::begin(ValueOptions), std::end(ValueOptions), Flag) != std::end(ValueOptions);
    if (!TakesValue && Flag != "--check") throw TLabError("run: unknown option " + Quoted(Flag));
    if (std::find(Given.begin(), Given.end(), Flag) != Given.end()) throw TLabError("run: " + Flag + " is given twice");
    Given.push_back(Flag);
    if (!TakesValue) {
      Options.Check = true;
      continue;
    }
    if (I + 1 >= Args.size()) throw TLabError("run: " + Flag + " needs a value");
    // Moves the loop past the value, which is taken even when it looks like a flag: "--keys
    // --check" names a key file "--check" and leaves checking off.
    const std::string& Value = Args[++I];
    const auto Refuse = [&](const std::string& Wanted) {
      return TLabError("run: " + Flag + " wants " + Wanted + ", not " + Quoted(Value));
    };
    if (Flag == "--seed") {
      if (!ParseNumber(Value, Options.Seed))
        throw Refuse("a whole number from 0 to " + std::to_string(std::numeric_limits<unsigned long long>::max()));
    } else if (Flag == "--frames") {
      if (!ParseNumber(Value, Options.Frames) || Options.Frames < 1) throw Refuse("a positive number");
    } else if (Flag == "--dt") {
      // The negated comparison also refuses NaN, for which Dt > 0 is false.
      if (!ParseNumber(Value, Options.Dt) || !(Options.Dt > 0)) throw Refuse("a positive number of seconds");
      // The game clamps a longer frame; the lab runs only steps the game takes.
      const double Longest = TForm1::ClampFrameTime(Options.Dt);
      if (Longest != Options.Dt)
        throw Refuse("at most " + FormatDouble(Longest) + " seconds, the longest frame the game runs");
    } else if (Flag == "--keys") {
      Options.KeyFile = Value;
    } else if (Flag == "--every") {
      if (!ParseNumber(Value, Options.Every) || Options.Every < 1) throw Refuse("a positive number");
    } else {
      Options.PngFile = Value;
    }
  }
  // Looks in Given instead of at the values, because a seed of 0 is valid and equals the default.
  for (const char* Required : {"--seed", "--frames"})
    if (std::find(Given.begin(), Given.end(), Required) == Given.end())
      throw TLabError("run: " + std::string(Required) + " is required");
  return Options;
}
