#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/KeyPress.h"
#include "app/KeyState.h"
#include "audio/Synth.h"
#include "audio/WaveOut.h"
#include "game/Game.h"
#include "game/World.h"
#include "render/Bitmap.h"
#include "render/Canvas.h"
#include "render/Presentation.h"

class TApplication;
class TMainWindow;
class TPlatform;

// The main window: owns the world, the synthesizer and the back buffer, and
// runs one frame per idle call.
class TForm1 {
public:
  // Seed replaces the clock as the random source's seed (tests and the lab).
  TForm1(TPlatform& Platform, TApplication& Application, std::unique_ptr<TMainWindow> Window, std::string Caption,
         std::optional<uint64_t> Seed = std::nullopt);
  ~TForm1();

  void FormCreate();
  void FormDestroy();
  void FormPaint() { PresentFrame(); }
  void FormResize() { PresentFrame(); }
  void AppIdle(bool& Done);
  void PollInput();
  void PresentFrame();
  void FormKeyDown(int Key);
  // The window has lost the keyboard focus: a game in play pauses.
  void FormDeactivate();
  void FormScreenChange();
  // Closes the form: the application ends once the current frame has finished.
  void Close();

  // A paused game stands still: no simulation step, no game time, the voices
  // held in silence. A comfort of the shell that the world knows nothing of;
  // it lasts until the player resumes.
  bool Paused() const { return FPaused; }
  void SetPaused(bool Paused);

  // One frame with a time step already measured and clamped.
  void RunFrame(double Dt);

  // The frame time as the loop uses it: at most 0.05 s, and 0.05 for a NaN.
  static double ClampFrameTime(double Dt);

  TMainWindow& Window() { return *FWindow; }

  TWorld FWorld;
  TSynth FSynth{SynthFlagsOf(FWorld)};
  TGame FGame{FWorld, FSynth};
  // Declared after the synthesizer, whose lock it uses: it is destroyed first.
  TWaveOut FWaveStream{FSynth};

  std::unique_ptr<TBitmap> FBackBuffer;
  std::unique_ptr<TCanvas> FCanvas;  // draws into FBackBuffer
  int64_t FLastTick = 0;
  int64_t FFreq = 0;

private:
  TPlatform& FPlatform;
  TApplication& FApplication;
  std::unique_ptr<TMainWindow> FWindow;
  std::string FCaption;
  std::optional<uint64_t> FSeed;
  bool FCreated = false;
  bool FPaused = false;
  TKeyState FKeys;
  TKeyPress FPauseKey;  // P, Pause, a controller's Start or Back; a tap while paused
  TKeyPress FMuteKey;   // M
};
