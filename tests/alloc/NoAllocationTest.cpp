#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Unit1.h"
#include "audio/WaveOut.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/alloc/CountingAllocator.h"

TEST(CountingAllocator, SeesNewAndMalloc) {
  void* (*volatile Malloc)(size_t) = std::malloc;  // not to be optimised away
  TAllocationCounter::Start();
  auto* Vector = new std::vector<int>(10);
  void* Block = Malloc(16);
  const uint64_t Seen = TAllocationCounter::Stop();
  delete Vector;
  std::free(Block);
  EXPECT_GE(Seen, 2u);
}

// Whole frames of play, keys and all, after the first level is laid out;
// among them paused frames, which draw the notice (paused by P and by the
// window losing the focus), and the sound switched off and on.
TEST(NoAllocation, BusyFrames) {
  THeadlessPlatform Platform;
  TApplication Application(Platform);
  std::unique_ptr<TMainWindow> MainWindow = Platform.CreateMainWindow();
  auto& Window = static_cast<THeadlessWindow&>(*MainWindow);
  TForm1 Form(Platform, Application, std::move(MainWindow), MainWindowCaption(), 4);
  Form.FormCreate();
  Platform.SetKey(vkReturn, true);
  Form.RunFrame(1.0 / 60);  // starts the game; the first presentation sizes the screen buffer
  Platform.ReleaseAllKeys();

  int BusyFrames = 0;    // frames with shots and particles in flight
  int PausedFrames = 0;  // frames that drew the pause notice
  int MutedFrames = 0;
  TAllocationCounter::Start();
  for (int Frame = 0; Frame < 10000; ++Frame) {
    // Fire in bursts, turn, thrust and jump now and then; start again after a game.
    Platform.SetKey(vkSpace, Frame % 6 < 3);
    Platform.SetKey(vkLeft, Frame % 200 < 70);
    Platform.SetKey(vkUp, Frame % 90 < 20);
    Platform.SetKey(vkH, Frame % 400 == 0);
    Platform.SetKey(vkReturn, Form.FWorld.FGameOver && Frame % 2 == 0);
    // Every 1000 frames: the sound off or on; a pause by P and the resume;
    // the focus lost for a while, which pauses, and P to go on.
    const int Phase = Frame % 1000;
    Platform.SetKey(vkM, Phase == 300);
    Platform.SetKey(vkP, Phase == 500 || Phase == 560 || Phase == 900);
    Window.SetFocus(Phase < 800 || Phase >= 820);
    Form.RunFrame(1.0 / 60);
    bool Shots = false, Particles = false;
    for (const TBullet& B : Form.FWorld.FBullets) Shots |= B.Active;
    for (const TParticle& P : Form.FWorld.FParticles) Particles |= P.Active;
    BusyFrames += Shots && Particles;
    PausedFrames += Form.Paused();
    MutedFrames += Form.FWaveStream.FMuted;
  }
  EXPECT_EQ(TAllocationCounter::Stop(), 0u);
  EXPECT_GT(BusyFrames, 1000);
  EXPECT_GT(PausedFrames, 1000);  // more than the pauses by P alone: the lost focus paused too
  EXPECT_GT(MutedFrames, 1000);
}

// Buffers of every voice at once, with the thrust and siren gates open, as
// the stream fills them: heard, muted, and with the voices held.
TEST(NoAllocation, AudioBuffers) {
  TWorld World;
  TSynth Synth(SynthFlagsOf(World));
  Synth.FNoiseSeed = TSynth::NoiseStartSeed;
  TWaveOut Stream(Synth);
  World.FPlayer.Alive = true;
  World.FPlayer.Thrusting = true;
  World.FUFO.Active = true;
  int16_t Buffer[TWaveOut::BufferSamples];
  struct TStreamMode {
    bool Muted, Held;
  };
  constexpr TStreamMode Modes[] = {{false, false}, {true, false}, {false, true}, {true, true}};

  TAllocationCounter::Start();
  for (int Call = 0; Call < 1000; ++Call) {
    if (Call % 50 == 0) {
      Synth.TriggerShipLaser();
      Synth.TriggerSaucerLaser();
      Synth.TriggerExplosion(true);
      Synth.TriggerHeartbeat(Call % 100 == 0);
      World.FUFO.IsSmall = !World.FUFO.IsSmall;
    }
    const TStreamMode& Mode = Modes[(Call / 10) % std::size(Modes)];
    Stream.FMuted = Mode.Muted;
    Stream.FVoicesHeld = Mode.Held;
    Stream.FillBuffer(Buffer);
  }
  EXPECT_EQ(TAllocationCounter::Stop(), 0u);
}
