/*
 * Plays the game without a display for a set number of frames and prints its world as JSON lines.
 * LabRun builds the form, picks a key source, then for each frame sets the keys, runs the game,
 * and optionally checks and prints the world. The keys are asked for before the frame runs, so the
 * pilot decides from the world the previous frame left. Bad input and an unwritable picture leave
 * as TLabError, while a broken world check returns 3.
 */
#include "tools/lab/LabRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/artwork/PngOut.h"
#include "tools/lab/KeyScript.h"
#include "tools/lab/LabError.h"
#include "tools/lab/LabWindow.h"
#include "tools/lab/LineReader.h"
#include "tools/lab/Pilot.h"
#include "tools/lab/PlayRecord.h"
#include "tools/lab/RandomKeys.h"
#include "tools/lab/RunOptions.h"
#include "tools/lab/StandardOutput.h"
#include "tools/lab/WorldCheck.h"
#include "tools/lab/WorldJson.h"

namespace {

struct TFileClose {
  void operator()(std::FILE* File) const { std::fclose(File); }
};

// No key is ever down.
class TNoKeys : public TKeySource {
public:
  const std::vector<int>& KeysAt(long long) override { return FNone; }

private:
  std::vector<int> FNone;
};

// A key script read from its file as the frames reach it.
class TKeyFile : public TKeySource {
public:
  explicit TKeyFile(const std::string& Name)
      : FFile(std::fopen(Name.c_str(), "r")), FLines(FFile.get(), "run: key file " + Quoted(Name)), FScript(FLines) {
    // The reader's constructor only stores the handle, so a null one is caught here before any
    // line is read.
    if (!FFile) throw TLabError("run: cannot open key file " + Quoted(Name) + ": " + std::strerror(errno));
  }
  const std::vector<int>& KeysAt(long long Frame) override { return FScript.KeysAt(Frame); }
  std::FILE* File() const override { return FFile.get(); }

private:
  // Declaration order matters: the reader takes the raw handle and the script refers to the
  // reader, so each is built after what it uses and destroyed before it.
  std::unique_ptr<std::FILE, TFileClose> FFile;
  TLineReader FLines;
  TKeyScript FScript;
};

// "random" plays with random keys from the run's seed, "pilot" plays as a
// skilled player would; anything else names a key file.
std::unique_ptr<TKeySource> LoadKeys(const TRunOptions& Options, const TWorld& World) {
  if (!Options.KeyFile) return std::make_unique<TNoKeys>();
  if (*Options.KeyFile == "random") return std::make_unique<TRandomKeys>(Options.Seed);
  if (*Options.KeyFile == "pilot") return std::make_unique<TPilot>(World, Options.Dt);
  return std::make_unique<TKeyFile>(*Options.KeyFile);
}

constexpr const char* WorldLines = "the world lines";

}  // namespace

int LabRun(const std::vector<std::string>& Args) {
  const TRunOptions Options = ParseRunOptions(Args);

  THeadlessPlatform Platform;
  TApplication Application(Platform);
  TForm1 Form(Platform, Application, std::make_unique<TLabWindow>(), MainWindowCaption(), Options.Seed);
  // The pilot keeps a reference to the world, so the form must be declared before the keys and
  // outlive them.
  const std::unique_ptr<TKeySource> Keys = LoadKeys(Options, Form.FWorld);
  // Opened before the run, so that a picture that cannot be written, or
  // would be written over the key file, is refused before any frame.
  TPngFile Picture;
  if (Options.PngFile) {
    if (const std::string Problem = Picture.Open(*Options.PngFile); !Problem.empty())
      throw TLabError("run: cannot write PNG " + Quoted(*Options.PngFile) + ": " + Problem);
    if (Picture.Is(Keys->File()))
      throw TLabError("run: the PNG " + Quoted(*Options.PngFile) + " is the key file " + Quoted(*Options.KeyFile) +
                      "; give the picture a file of its own");
  }
  Form.FormCreate();
  Form.Window().Show();

  TPlayRecord Record;
  long long Frame = 0;
  bool PrintedLast = false;
  for (; Frame < Options.Frames; ++Frame) {
    // KeysAt gives the full set of keys held, not the changes, so a key missing from it has to go
    // up first.
    Platform.ReleaseAllKeys();
    for (int Key : Keys->KeysAt(Frame)) Platform.SetKey(Key, true);
    Form.RunFrame(Options.Dt);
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
  // Running all of 100 frames leaves Frame at 100, so it steps back to 99, the last one run; a
  // break leaves it already there.
  if (Frame == Options.Frames) --Frame;
  if (Options.PngFile) {
    if (const std::string Problem = Picture.Write(*Form.FBackBuffer, {}); !Problem.empty())
      throw TLabError("run: cannot write PNG " + Quoted(*Options.PngFile) + ": " + Problem);
  }
  // With Every 10 and 100 frames, frame 99 was not printed in the loop, so the final state is
  // added here; with 101 frames, frame 100 was printed and is not repeated.
  if (!PrintedLast) WriteLineOut(WorldJson(Frame, Form.FWorld), WorldLines);
  FinishOut(WorldLines);
  // How deep the play went, for the players that play by themselves.
  if (Options.KeyFile == "random" || Options.KeyFile == "pilot")
    std::fprintf(stderr, "gravliths-lab: %s play reached %s\n", Options.KeyFile->c_str(), Record.Summary().c_str());
  return 0;
}
