/*
 * Stress tests for the audio stream while another thread hands its buffers back. The headless
 * device runs as fast as it can and calls the stream to refill, while the test thread plays the
 * game's part, firing triggers and flipping the world flags that the synth reads. One test keeps a
 * single stream open for two seconds and then checks what was played; the other opens and closes
 * it over and over. Both rely on DoneAudio having ended the refills by the time it returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "audio/Synth.h"
#include "audio/WaveOut.h"
#include "game/World.h"
#include "platform/headless/HeadlessWaveDevice.h"

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// Member order matters: the synth is built on the world's flags and the stream on the synth, so
// each must exist before the next and outlive it.
struct TAudio {
  TWorld World;
  TSynth Synth{SynthFlagsOf(World)};
  THeadlessWaveDevice Device;
  TWaveOut Stream{Synth};

  TAudio() {
    Synth.FNoiseSeed = TSynth::NoiseStartSeed;
    World.FAttractMode = true;
    Device.SetPace(THeadlessWaveDevice::TPace::AsFastAsPossible);
  }
};

// What the game's main thread does to the sound: triggers and the five flags.
void Disturb(TAudio& Audio, std::mt19937& Random) {
  // Values 8 and 9 both reach the default, so IsSmall flips twice as often as any other flag.
  switch (Random() % 10) {
    case 0: Audio.Synth.TriggerShipLaser(); break;
    case 1: Audio.Synth.TriggerSaucerLaser(); break;
    case 2: Audio.Synth.TriggerExplosion(Random() % 2 == 0); break;
    case 3: Audio.Synth.TriggerHeartbeat(Random() % 2 == 0); break;
    case 4: Audio.World.FAttractMode = !Audio.World.FAttractMode; break;
    case 5: Audio.World.FPlayer.Alive = !Audio.World.FPlayer.Alive; break;
    case 6: Audio.World.FPlayer.Thrusting = !Audio.World.FPlayer.Thrusting; break;
    case 7: Audio.World.FUFO.Active = !Audio.World.FUFO.Active; break;
    default: Audio.World.FUFO.IsSmall = !Audio.World.FUFO.IsSmall; break;
  }
}

}  // namespace

TEST(AudioConcurrency, CallbackRefillsWhileTheGameTriggersAndFlipsFlags) {
  TAudio Audio;
  Audio.Device.KeepPlayed(1 << 20);
  Audio.Synth.TriggerExplosion(true);  // the kept start of the stream is never all silence
  Audio.Stream.InitAudio(Audio.Device);
  // A zero handle means that nothing was opened, and the checks below would have nothing to judge.
  ASSERT_NE(Audio.Stream.FWaveOut, 0u);

  // The fixed seed repeats the sequence of actions; how they interleave with the refills still
  // varies from run to run.
  std::mt19937 Random(7);
  const TClock::time_point End = TClock::now() + 2s;
  while (TClock::now() < End) {
    Disturb(Audio, Random);
    std::this_thread::sleep_for(50us);
  }
  Audio.Stream.DoneAudio();

  const int64_t Played = Audio.Device.BuffersPlayed();
  EXPECT_GT(Played, 100);
  EXPECT_EQ(Audio.Device.WritesAfterReset(), 0);
  EXPECT_TRUE(Audio.Device.Queue().empty()) << Audio.Device.Queue().size() << " queued";
  // A refill that outlived the close would get its buffer played during this wait and raise the
  // count.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(Audio.Device.BuffersPlayed(), Played);

  const std::vector<uint8_t> Bytes = Audio.Device.PlayedBytes();
  // Two bytes make one 16-bit sample; copying them avoids reading the byte vector through another
  // type.
  std::vector<int16_t> Samples(Bytes.size() / 2);
  std::memcpy(Samples.data(), Bytes.data(), Samples.size() * 2);
  bool Sounded = false;
  for (int16_t Sample : Samples) {
    // A fatal assertion, so one bad stretch ends the test instead of reporting each sample.
    ASSERT_LE(Sample, 26600);
    ASSERT_GE(Sample, -26600);
    Sounded = Sounded || Sample != 0;
  }
  EXPECT_TRUE(Sounded);
}

// Opening and closing while the device hands buffers back as fast as it can:
// every close leaves nothing queued and no refill behind it.
TEST(AudioConcurrency, RepeatedCloseLeavesNothingBehind) {
  // Shared by all the runs, so each opening starts from what the previous close left.
  TAudio Audio;
  std::mt19937 Random(11);
  const TClock::time_point End = TClock::now() + 2s;
  int Runs = 0;
  while (TClock::now() < End) {
    Audio.Stream.InitAudio(Audio.Device);
    ASSERT_NE(Audio.Stream.FWaveOut, 0u);
    for (int I = 0; I < 20; ++I) Disturb(Audio, Random);
    // Waits 0 to 499 microseconds, so that the close meets the refills at different points.
    std::this_thread::sleep_for(std::chrono::microseconds(Random() % 500));
    Audio.Stream.DoneAudio();
    ASSERT_EQ(Audio.Device.WritesAfterReset(), 0) << "run " << Runs;
    ASSERT_TRUE(Audio.Device.Queue().empty()) << "run " << Runs;
    ASSERT_EQ(Audio.Device.CallbacksRunning(), 0) << "run " << Runs;
    ++Runs;
  }
  // Guards against passing on a loop that hardly ran: at least 11 open and close rounds must fit.
  EXPECT_GT(Runs, 10);
}
