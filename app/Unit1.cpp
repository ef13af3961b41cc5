#include "app/Unit1.h"

#include <cmath>

#include "app/Application.h"
#include "app/GamepadKeys.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "render/Scene.h"

namespace {

// The keys of each key flag, in the order they are tested, and the game
// controllers' share in it.
struct TKeyBinding {
  bool TWorld::*Flag;
  int Keys[3];
  bool TPadKeys::*Pad;
};

constexpr TKeyBinding KeyTable[] = {
    {&TWorld::FKeyLeft, {vkLeft, vkA}, &TPadKeys::Left},
    {&TWorld::FKeyRight, {vkRight, vkD}, &TPadKeys::Right},
    {&TWorld::FKeyUp, {vkUp, vkW}, &TPadKeys::Thrust},
    {&TWorld::FKeyFire, {vkSpace, vkControl}, &TPadKeys::Fire},
    {&TWorld::FKeyHyper, {vkShift, vkDown, vkH}, &TPadKeys::Hyper},
};

}  // namespace

TForm1::TForm1(TPlatform& Platform, TApplication& Application, std::unique_ptr<TMainWindow> Window, std::string Caption,
               std::optional<uint64_t> Seed)
    : FPlatform(Platform),
      FApplication(Application),
      FWindow(std::move(Window)),
      FCaption(std::move(Caption)),
      FSeed(Seed) {}

TForm1::~TForm1() {
  if (FCreated) FormDestroy();
}

void TForm1::FormCreate() {
  if (FSeed)
    FWorld.FRandom.Seed(*FSeed);
  else
    FWorld.FRandom.Randomize();
  FWindow->SetCaption(FCaption);
  // The playfield's size, centred; black until the first presentation.
  FWindow->SetClientSize(PlayfieldWidth, PlayfieldHeight);
  FWindow->CenterOnScreen();
  FBackBuffer = std::make_unique<TBitmap>(PlayfieldWidth, PlayfieldHeight);
  FCanvas = std::make_unique<TCanvas>(*FBackBuffer);
  FFreq = FPlatform.PerformanceFrequency();
  FLastTick = FPlatform.PerformanceCounter();
  FSynth.FNoiseSeed = TSynth::NoiseStartSeed;
  FWorld.FHighScore = StartingHighScore;
  FWorld.FAttractMode = true;
  FWorld.FGameOver = true;
  FGame.StartLevel(1);
  FWaveStream.InitAudio(FPlatform.WaveDevice());
  // What is down as the window comes (the key that dismissed the splash,
  // held on) is not the game's until it has been let go.
  FKeys.Read(FPlatform);
  FKeys.HoldBackAll();
  FApplication.OnIdle = [this](bool& Done) { AppIdle(Done); };
  FApplication.OnPaint = [this] { FormPaint(); };
  FApplication.OnResize = [this] { FormResize(); };
  FApplication.OnDeactivate = [this] { FormDeactivate(); };
  FApplication.OnScreenChange = [this] { FormScreenChange(); };
  FApplication.OnKeyDown = [this](int Key) { FormKeyDown(Key); };
  FApplication.OnClose = [this] { Close(); };
  FCreated = true;
}

void TForm1::FormDestroy() {
  FApplication.OnIdle = nullptr;
  FApplication.OnPaint = nullptr;
  FApplication.OnResize = nullptr;
  FApplication.OnDeactivate = nullptr;
  FApplication.OnScreenChange = nullptr;
  FApplication.OnKeyDown = nullptr;
  FApplication.OnClose = nullptr;
  FWaveStream.DoneAudio();
  // reset() empties the field before it frees the bitmap, so a paint that
  // still arrives finds no bitmap and presents nothing.
  FCanvas.reset();
  FBackBuffer.reset();
  FCreated = false;
}

double TForm1::ClampFrameTime(double Dt) {
  if (std::isnan(Dt) || Dt > 0.05) return 0.05;
  return Dt;
}

void TForm1::AppIdle(bool& Done) {
  const int64_t Now = FPlatform.PerformanceCounter();
  const double Dt = static_cast<double>(Now - FLastTick) / static_cast<double>(FFreq);
  FLastTick = Now;
  RunFrame(ClampFrameTime(Dt));
  Done = false;
}

void TForm1::RunFrame(double Dt) {
  PollInput();
  if (!FPaused) {
    FWorld.FGameTime += Dt;
    FGame.UpdateGame(Dt);
  }
  RenderScene(FWorld, *FCanvas);
  if (FPaused) DrawPauseNotice(*FCanvas);
  PresentFrame();
  FPlatform.Sleep(1);
}

void TForm1::PollInput() {
  FKeys.Read(FPlatform);
  // Enter with Alt held is the screen switch's also before its key-down
  // event has been handled (a busy machine delays it past a frame's read):
  // it never counts as the game's Enter.
  if (FKeys.IsDown(vkReturn) && FPlatform.IsKeyDown(vkMenu)) FKeys.HoldBack(vkReturn);
  if (!FWindow->HasKeyboardFocus()) {
    for (const TKeyBinding& Binding : KeyTable) FWorld.*Binding.Flag = false;
    FormDeactivate();
    return;
  }
  if (FKeys.IsDown(vkEscape)) {
    Close();
    return;
  }
  const TPadKeys& Pads = FKeys.Pads();
  if (FMuteKey.Pressed(FKeys.IsDown(vkM))) FWaveStream.FMuted = !FWaveStream.FMuted;
  const bool WasPaused = FPaused;
  // A touch player has no P: a tap beside the buttons continues a paused
  // game as P does, but pauses none, being the start key as well.
  const bool TapContinues = FPaused && FPlatform.IsScreenTouched();
  const bool PauseDown = FKeys.IsDown(vkP) || FKeys.IsDown(vkPause) || Pads.Pause || TapContinues;
  if (FPauseKey.Pressed(PauseDown) && FWorld.IsPlaying()) SetPaused(!FPaused);
  if (FPaused) return;
  for (const TKeyBinding& Binding : KeyTable) {
    bool Down = Pads.*Binding.Pad;
    for (int Key : Binding.Keys) {
      if (Key != 0 && FKeys.IsDown(Key)) {
        Down = true;
        break;
      }
    }
    FWorld.*Binding.Flag = Down;
  }
  // A fire key held through the resume fires once it has been let go.
  if (WasPaused && FWorld.FKeyFire) FWorld.FFireLock = true;
  if ((FWorld.FAttractMode || FWorld.FGameOver) && (FKeys.IsDown(vkReturn) || FKeys.IsDown(vkSpace) || Pads.Start) &&
      !FWorld.FFireLock) {
    FWorld.FFireLock = true;
    FGame.StartNewGame();
  }
}

void TForm1::PresentFrame() {
  if (!FBackBuffer) return;
  const TClientSize Client = FWindow->ClientSize();
  if (Client.Width <= 0 || Client.Height <= 0) return;
  FWindow->Present(*FBackBuffer, PictureRect(Client.Width, Client.Height));
}

// Each press of F11, or of Enter with Alt held, switches the screen, however
// short the press: it is taken from the key's event, not the key's state.
// That Enter does nothing else.
void TForm1::FormKeyDown(int Key) {
  const bool AltEnter = Key == vkReturn && FPlatform.IsKeyDown(vkMenu);
  if (Key == vkF11 || AltEnter) FWindow->ToggleFullscreen();
  if (AltEnter) FKeys.HoldBack(vkReturn);
}

// No pointer over the game in fullscreen, whoever made it so; in the window
// the pointer shows.
void TForm1::FormScreenChange() { FWindow->ShowPointer(!FWindow->IsFullscreen()); }

void TForm1::FormDeactivate() {
  // Keys that go down elsewhere act only once they have been let go here.
  FKeys.HoldBackAll();
  if (FWorld.IsPlaying()) SetPaused(true);
}

void TForm1::SetPaused(bool Paused) {
  FPaused = Paused;
  FWaveStream.FVoicesHeld = Paused;
}

void TForm1::Close() { FApplication.Terminate(); }
