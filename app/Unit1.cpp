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

TForm1::TForm1(TPlatform& Platform, TApplication& Application, std::unique_ptr<TMainWindow> Window,
               std::string Caption, std::optional<uint64_t> Seed)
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
  FSynth.FNoiseSeed = 0x12345678;
  FWorld.FHighScore = StartingHighScore;
  FWorld.FAttractMode = true;
  FWorld.FGameOver = true;
  FGame.StartLevel(1);
  FWaveStream.InitAudio(FPlatform.WaveDevice());
  FApplication.OnIdle = [this](bool& Done) { AppIdle(Done); };
  FCreated = true;
}

void TForm1::FormDestroy() {
  FApplication.OnIdle = nullptr;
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
  FWorld.FGameTime += Dt;
  PollInput();
  FGame.UpdateGame(Dt);
  RenderScene(FWorld, *FCanvas);
  PresentFrame();
  FPlatform.Sleep(1);
}

void TForm1::PollInput() {
  if (!FWindow->HasKeyboardFocus()) {
    for (const TKeyBinding& Binding : KeyTable) FWorld.*Binding.Flag = false;
    return;
  }
  if (FPlatform.IsKeyDown(vkEscape)) {
    Close();
    return;
  }
  const TPadKeys Pads = PadKeysOf(FPlatform.Gamepads());
  for (const TKeyBinding& Binding : KeyTable) {
    bool Down = Pads.*Binding.Pad;
    for (int Key : Binding.Keys) {
      if (Key != 0 && FPlatform.IsKeyDown(Key)) {
        Down = true;
        break;
      }
    }
    FWorld.*Binding.Flag = Down;
  }
  if ((FWorld.FAttractMode || FWorld.FGameOver) &&
      (FPlatform.IsKeyDown(vkReturn) || FPlatform.IsKeyDown(vkSpace) || Pads.Start) && !FWorld.FFireLock) {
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

void TForm1::Close() { FApplication.Terminate(); }
