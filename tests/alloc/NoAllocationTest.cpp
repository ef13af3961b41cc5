#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Unit1.h"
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

// Whole frames of play, keys and all, after the first level is laid out.
TEST(NoAllocation, BusyFrames) {
  THeadlessPlatform Platform;
  TApplication Application(Platform);
  TForm1 Form(Platform, Application, Platform.CreateMainWindow(), MainWindowCaption(), 4);
  Form.FormCreate();
  Platform.SetKey(vkReturn, true);
  Form.RunFrame(1.0 / 60);  // starts the game; the first presentation sizes the screen buffer
  Platform.ReleaseAllKeys();

  int BusyFrames = 0;  // frames with shots and particles in flight
  TAllocationCounter::Start();
  for (int Frame = 0; Frame < 10000; ++Frame) {
    // Fire in bursts, turn, thrust and jump now and then; start again after a game.
    Platform.SetKey(vkSpace, Frame % 6 < 3);
    Platform.SetKey(vkLeft, Frame % 200 < 70);
    Platform.SetKey(vkUp, Frame % 90 < 20);
    Platform.SetKey(vkH, Frame % 400 == 0);
    Platform.SetKey(vkReturn, Form.FWorld.FGameOver && Frame % 2 == 0);
    Form.RunFrame(1.0 / 60);
    bool Shots = false, Particles = false;
    for (const TBullet& B : Form.FWorld.FBullets) Shots |= B.Active;
    for (const TParticle& P : Form.FWorld.FParticles) Particles |= P.Active;
    BusyFrames += Shots && Particles;
  }
  EXPECT_EQ(TAllocationCounter::Stop(), 0u);
  EXPECT_GT(BusyFrames, 1000);
}

// Buffers of every voice at once, with the thrust and siren gates open.
TEST(NoAllocation, AudioBuffers) {
  TWorld World;
  TSynth Synth(SynthFlagsOf(World));
  Synth.FNoiseSeed = TSynth::NoiseStartSeed;
  World.FPlayer.Alive = true;
  World.FPlayer.Thrusting = true;
  World.FUFO.Active = true;
  int16_t Buffer[512];

  TAllocationCounter::Start();
  for (int Call = 0; Call < 1000; ++Call) {
    if (Call % 50 == 0) {
      Synth.TriggerShipLaser();
      Synth.TriggerSaucerLaser();
      Synth.TriggerExplosion(true);
      Synth.TriggerHeartbeat(Call % 100 == 0);
      World.FUFO.IsSmall = !World.FUFO.IsSmall;
    }
    Synth.FillAudioBuffer(Buffer, 512);
  }
  EXPECT_EQ(TAllocationCounter::Stop(), 0u);
}
