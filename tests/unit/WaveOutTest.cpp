#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "app/Application.h"
#include "app/Unit1.h"
#include "audio/Synth.h"
#include "audio/WaveOut.h"
#include "game/World.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessWaveDevice.h"

namespace {

using namespace std::chrono_literals;
using TOp = THeadlessWaveDevice::TOp;

// Sounding voices, so that every buffer of the stream differs from the next.
void StartSounds(TSynth& Synth) {
  Synth.FNoiseSeed = TSynth::NoiseStartSeed;
  Synth.TriggerExplosion(true);
  Synth.TriggerShipLaser();
}

// What the stream should carry: the same voices computed one buffer after another.
std::vector<int16_t> ExpectedSamples(int Buffers) {
  TWorld World;
  TSynth Synth(SynthFlagsOf(World));
  StartSounds(Synth);
  std::vector<int16_t> Samples(static_cast<size_t>(Buffers) * TWaveOut::BufferSamples);
  for (int I = 0; I < Buffers; ++I)
    Synth.FillAudioBuffer(Samples.data() + I * TWaveOut::BufferSamples, TWaveOut::BufferSamples);
  return Samples;
}

std::vector<int16_t> AsSamples(const std::vector<uint8_t>& Bytes) {
  std::vector<int16_t> Samples(Bytes.size() / 2);
  std::memcpy(Samples.data(), Bytes.data(), Samples.size() * 2);
  return Samples;
}

// A stream on the fake device, which holds every buffer until told to play.
struct TStreamFixture : ::testing::Test {
  TWorld World;
  TSynth Synth{SynthFlagsOf(World)};
  THeadlessWaveDevice Device;
  TWaveOut Stream{Synth};

  TStreamFixture() {
    StartSounds(Synth);
    Device.HoldPlaying();
    Device.SetPace(THeadlessWaveDevice::TPace::AsFastAsPossible);
  }

  const TWaveHeader* Header(int I) const { return &Stream.FWaveHeaders[I]; }
  std::vector<const TWaveHeader*> Headers(std::initializer_list<int> Order) const {
    std::vector<const TWaveHeader*> Result;
    for (int I : Order) Result.push_back(Header(I));
    return Result;
  }
};

}  // namespace

TEST_F(TStreamFixture, OpenFillsAndQueuesTheFourBuffersInOrder) {
  Stream.InitAudio(Device);
  ASSERT_NE(Stream.FWaveOut, 0u);

  const std::vector<int16_t> Expected = ExpectedSamples(4);
  const std::vector<THeadlessWaveDevice::TEvent> Events = Device.Events();
  ASSERT_EQ(Events.size(), 9u);
  EXPECT_EQ(Events[0].Op, TOp::Open);
  for (int I = 0; I < 4; ++I) {
    const THeadlessWaveDevice::TEvent& Prepare = Events[1 + 2 * I];
    const THeadlessWaveDevice::TEvent& Write = Events[2 + 2 * I];
    EXPECT_EQ(Prepare.Op, TOp::Prepare) << I;
    EXPECT_EQ(Prepare.Header, Header(I)) << I;
    EXPECT_EQ(Write.Op, TOp::Write) << I;
    EXPECT_EQ(Write.Header, Header(I)) << I;
    // Filled with its block of the stream before it was queued.
    const auto* Block = reinterpret_cast<const uint8_t*>(Expected.data() + I * TWaveOut::BufferSamples);
    EXPECT_EQ(Write.Checksum, THeadlessWaveDevice::ChecksumOf(Block, 1024)) << I;
    EXPECT_EQ(Header(I)->Data, reinterpret_cast<const uint8_t*>(Stream.FWaveBuffers[I])) << I;
    EXPECT_EQ(Header(I)->BufferLength, 1024u) << I;
  }
  EXPECT_EQ(Device.Queue(), Headers({0, 1, 2, 3}));

  // Opening a running stream again would lose the device: it does nothing.
  Stream.InitAudio(Device);
  EXPECT_EQ(Device.Events().size(), 9u);
}

TEST_F(TStreamFixture, EachFinishedBufferIsRefilledAndQueuedBehindTheOthers) {
  Device.KeepPlayed(10 * 1024);
  Stream.InitAudio(Device);

  Device.AllowPlays(1);
  ASSERT_TRUE(Device.WaitPlayed(1, 30s));
  EXPECT_EQ(Device.Queue(), Headers({1, 2, 3, 0}));

  Device.AllowPlays(5);
  ASSERT_TRUE(Device.WaitPlayed(6, 30s));
  EXPECT_EQ(Device.Queue(), Headers({2, 3, 0, 1}));
  // The device has played the synthesizer's output without a gap or a repeat.
  EXPECT_EQ(AsSamples(Device.PlayedBytes()), ExpectedSamples(6));
}

// Muted, the stream plays silence while the voices run on unheard: the sound
// after the mute is the one that would have come anyway. Held, it plays
// silence and the voices wait: the sound after the hold goes on from where
// it stopped.
TEST_F(TStreamFixture, MutedOrHeldTheStreamPlaysSilence) {
  Device.KeepPlayed(10 * 1024);
  Stream.InitAudio(Device);  // the stream's blocks 0 to 3
  Stream.FMuted = true;
  Device.AllowPlays(2);  // blocks 4 and 5, computed and dropped
  ASSERT_TRUE(Device.WaitPlayed(2, 30s));
  Stream.FMuted = false;
  Stream.FVoicesHeld = true;
  Device.AllowPlays(2);  // silence, nothing computed
  ASSERT_TRUE(Device.WaitPlayed(4, 30s));
  Stream.FVoicesHeld = false;
  Device.AllowPlays(6);  // blocks 6 and 7 from here on
  ASSERT_TRUE(Device.WaitPlayed(10, 30s));

  const std::vector<int16_t> Stream8 = ExpectedSamples(8);
  const auto Block = [&](int I) {
    return std::vector<int16_t>(Stream8.begin() + I * TWaveOut::BufferSamples,
                                Stream8.begin() + (I + 1) * TWaveOut::BufferSamples);
  };
  const std::vector<int16_t> Silence(TWaveOut::BufferSamples, 0);
  std::vector<int16_t> Expected;
  for (const std::vector<int16_t>& Part :
       {Block(0), Block(1), Block(2), Block(3), Silence, Silence, Silence, Silence, Block(6), Block(7)})
    Expected.insert(Expected.end(), Part.begin(), Part.end());
  EXPECT_EQ(AsSamples(Device.PlayedBytes()), Expected);
}

TEST_F(TStreamFixture, DoneAudioResetsUnpreparesAndClosesOnce) {
  Stream.InitAudio(Device);
  Stream.DoneAudio();
  EXPECT_EQ(Stream.FWaveOut, 0u);
  EXPECT_TRUE(Device.Queue().empty());

  const std::vector<THeadlessWaveDevice::TEvent> Events = Device.Events();
  ASSERT_EQ(Events.size(), 9u + 6u);
  EXPECT_EQ(Events[9].Op, TOp::Reset);
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(Events[10 + I].Op, TOp::Unprepare) << I;
    EXPECT_EQ(Events[10 + I].Header, Header(I)) << I;
    EXPECT_EQ(Header(I)->Flags & (WaveHeaderPrepared | WaveHeaderInQueue), 0u) << I;
  }
  EXPECT_EQ(Events[14].Op, TOp::Close);
  EXPECT_EQ(Device.WritesAfterReset(), 0);

  // Closed: a second DoneAudio and a late completion change nothing.
  const uint32_t Seed = Synth.FNoiseSeed;
  Stream.DoneAudio();
  WaveOutCallback(1, WaveDoneMessage, reinterpret_cast<uintptr_t>(&Stream),
                  reinterpret_cast<uintptr_t>(&Stream.FWaveHeaders[0]), 0);
  EXPECT_EQ(Device.Events().size(), Events.size());
  EXPECT_EQ(Synth.FNoiseSeed, Seed);
}

TEST_F(TStreamFixture, DeviceThatCannotOpenLeavesTheStreamClosed) {
  for (int Result : {WaveNoDevice, WaveBadFormat}) {
    THeadlessWaveDevice Refusing;
    Refusing.SetOpenResult(Result);
    TWaveOut Silent(Synth);
    Silent.InitAudio(Refusing);
    EXPECT_EQ(Silent.FWaveOut, 0u) << Result;
    Silent.DoneAudio();
    ASSERT_EQ(Refusing.Events().size(), 1u) << Result;              // the open, nothing after it
    EXPECT_EQ(Synth.FNoiseSeed, TSynth::NoiseStartSeed) << Result;  // nothing was computed
    EXPECT_EQ(Synth.FLaserEnv, 1) << Result;
  }
}

TEST_F(TStreamFixture, CallbackIgnoresEverythingButAFinishedBuffer) {
  Stream.InitAudio(Device);
  const uint32_t Seed = Synth.FNoiseSeed;
  const size_t EventCount = Device.Events().size();
  const auto Finished = reinterpret_cast<uintptr_t>(&Stream.FWaveHeaders[0]);
  const auto Instance = reinterpret_cast<uintptr_t>(&Stream);
  WaveOutCallback(Stream.FWaveOut, WaveOpenMessage, Instance, Finished, 0);
  WaveOutCallback(Stream.FWaveOut, WaveCloseMessage, Instance, Finished, 0);
  WaveOutCallback(Stream.FWaveOut, WaveDoneMessage + 1, Instance, Finished, 0);
  WaveOutCallback(Stream.FWaveOut, WaveDoneMessage, 0, Finished, 0);
  EXPECT_EQ(Synth.FNoiseSeed, Seed);
  EXPECT_EQ(Device.Events().size(), EventCount);
}

// A refill that has passed its test of FWaveOut when DoneAudio begins must
// have queued its buffer before the reset, never after it. The device holds
// the refill's write until DoneAudio has begun, which shows as the stream's
// handle cleared; then the write goes on. Each round meets that moment; a
// reset that would not wait for the refill comes first about every other
// round, so a few rounds find it.
TEST_F(TStreamFixture, NoRefillSlipsInBehindTheReset) {
  for (int Round = 0; Round < 20; ++Round) {
    Stream.InitAudio(Device);
    Device.HoldWrites();
    Device.AllowPlays(1);
    ASSERT_TRUE(Device.WaitWriteHeld(30s)) << Round;  // the refill found the stream open and filled its buffer
    std::thread Closer([this] { Stream.DoneAudio(); });
    while (Stream.FWaveOut != 0) std::this_thread::yield();
    Device.ReleaseWrites();
    Closer.join();
    ASSERT_EQ(Device.WritesAfterReset(), 0) << Round;
    EXPECT_TRUE(Device.Queue().empty()) << Round;
    EXPECT_EQ(Device.CallbacksRunning(), 0) << Round;
    EXPECT_EQ(Device.BuffersPlayed(), 1) << Round;
  }
}

TEST(MainWindowSound, StreamsFromCreationToDestruction) {
  THeadlessPlatform Platform;
  TApplication Application(Platform);
  THeadlessWaveDevice& Device = Platform.WaveDevice();
  Device.SetOpenResult(WaveNoError);
  Device.HoldPlaying();
  {
    TForm1 Form(Platform, Application, Platform.CreateMainWindow(), "Gravliths", 1);
    Form.FormCreate();
    EXPECT_NE(Form.FWaveStream.FWaveOut, 0u);
    EXPECT_EQ(Device.Queue().size(), 4u);
    Form.FormDestroy();
    EXPECT_EQ(Form.FWaveStream.FWaveOut, 0u);
    EXPECT_TRUE(Device.Queue().empty());
  }
  EXPECT_EQ(Device.Events().back().Op, TOp::Close);
}
