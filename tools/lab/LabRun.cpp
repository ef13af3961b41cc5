#include "tools/lab/LabRun.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/artwork/PngOut.h"
#include "tools/lab/KeyScript.h"
#include "tools/lab/LabError.h"
#include "tools/lab/LineReader.h"
#include "tools/lab/Numbers.h"
#include "tools/lab/Pilot.h"
#include "tools/lab/PlayRecord.h"
#include "tools/lab/RandomKeys.h"
#include "tools/lab/StandardOutput.h"
#include "tools/lab/WorldCheck.h"
#include "tools/lab/WorldJson.h"

namespace {

struct TRunOptions {
  unsigned long long Seed = 0;
  long long Frames = 0;
  double Dt = 1.0 / 60.0;
  std::optional<std::string> KeyFile;
  long long Every = 0;
  bool Check = false;
  std::optional<std::string> PngFile;
};

TRunOptions ParseRunOptions(const std::vector<std::string>& Args) {
  TRunOptions Options;
  bool HaveSeed = false, HaveFrames = false;
  constexpr const char* ValueOptions[] = {"--seed", "--frames", "--dt", "--keys", "--every", "--png"};
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string& Flag = Args[I];
    if (Flag == "--check") {
      Options.Check = true;
      continue;
    }
    if (std::find(std::begin(ValueOptions), std::end(ValueOptions), Flag) == std::end(ValueOptions))
      throw TLabError("run: unknown option '" + Flag + "'");
    if (I + 1 >= Args.size()) throw TLabError("run: " + Flag + " needs a value");
    const std::string& Value = Args[++I];
    long long Number = 0;
    if (Flag == "--seed") {
      if (!ParseInteger(Value, Number) || Number < 0) throw TLabError("run: --seed wants a whole number, not '" + Value + "'");
      Options.Seed = static_cast<unsigned long long>(Number);
      HaveSeed = true;
    } else if (Flag == "--frames") {
      if (!ParseInteger(Value, Number) || Number < 1) throw TLabError("run: --frames wants a positive number, not '" + Value + "'");
      Options.Frames = Number;
      HaveFrames = true;
    } else if (Flag == "--dt") {
      if (!ParseDouble(Value, Options.Dt) || !(Options.Dt > 0))
        throw TLabError("run: --dt wants a positive number of seconds, not '" + Value + "'");
    } else if (Flag == "--keys") {
      Options.KeyFile = Value;
    } else if (Flag == "--every") {
      if (!ParseInteger(Value, Number) || Number < 1) throw TLabError("run: --every wants a positive number, not '" + Value + "'");
      Options.Every = Number;
    } else {
      Options.PngFile = Value;
    }
  }
  if (!HaveSeed) throw TLabError("run: --seed is required");
  if (!HaveFrames) throw TLabError("run: --frames is required");
  return Options;
}

struct TFileClose {
  void operator()(std::FILE* File) const { std::fclose(File); }
};

// "random" plays with random keys from the run's seed, "pilot" plays as a
// skilled player would; anything else names a key file.
std::unique_ptr<TKeySource> LoadKeys(const TRunOptions& Options, const TWorld& World, double Dt) {
  if (!Options.KeyFile) return std::make_unique<TKeyScript>();
  if (*Options.KeyFile == "random") return std::make_unique<TRandomKeys>(Options.Seed);
  if (*Options.KeyFile == "pilot") return std::make_unique<TPilot>(World, Dt);
  const std::unique_ptr<std::FILE, TFileClose> File(std::fopen(Options.KeyFile->c_str(), "r"));
  if (!File) throw TLabError("run: cannot open key file '" + *Options.KeyFile + "': " + std::strerror(errno));
  TLineReader Lines(File.get(), "run: " + *Options.KeyFile);
  return std::make_unique<TKeyScript>(TKeyScript::Parse(Lines));
}

constexpr const char* WorldLines = "the world lines";

}  // namespace

int LabRun(const std::vector<std::string>& Args) {
  const TRunOptions Options = ParseRunOptions(Args);

  THeadlessPlatform Platform;
  TApplication Application(Platform);
  TForm1 Form(Platform, Application, Platform.CreateMainWindow(), MainWindowCaption(), Options.Seed);
  const double Dt = TForm1::ClampFrameTime(Options.Dt);
  const std::unique_ptr<TKeySource> Keys = LoadKeys(Options, Form.FWorld, Dt);
  Form.FormCreate();
  Form.Window().Show();

  TPlayRecord Record;
  long long Frame = 0;
  bool PrintedLast = false;
  for (; Frame < Options.Frames; ++Frame) {
    Platform.ReleaseAllKeys();
    for (int Key : Keys->KeysAt(Frame)) Platform.SetKey(Key, true);
    Form.RunFrame(Dt);
    Record.Observe(Form.FWorld);
    if (Options.Check) {
      if (const std::string Broken = CheckWorld(Form.FWorld); !Broken.empty()) {
        std::fprintf(stderr, "gravliths-lab: frame %lld: %s\n", Frame, Broken.c_str());
        return 3;
      }
    }
    PrintedLast = Options.Every > 0 && Frame % Options.Every == 0;
    if (PrintedLast) WriteLineOut(WorldJson(Frame, Form.FWorld), WorldLines);
    if (Application.Terminated()) break;
  }
  if (Frame == Options.Frames) --Frame;
  if (Options.PngFile) {
    if (const std::string Problem = WritePng(*Form.FBackBuffer, {}, *Options.PngFile); !Problem.empty())
      throw TLabError("run: cannot write PNG '" + *Options.PngFile + "': " + Problem);
  }
  if (!PrintedLast) WriteLineOut(WorldJson(Frame, Form.FWorld), WorldLines);
  FinishOut(WorldLines);
  // How deep the play went, for the players that play by themselves.
  if (Options.KeyFile == "random" || Options.KeyFile == "pilot")
    std::fprintf(stderr, "gravliths-lab: %s play reached %s\n", Options.KeyFile->c_str(), Record.Summary().c_str());
  return 0;
}
