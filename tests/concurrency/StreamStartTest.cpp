#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/Synth.h"
#include "audio/WaveOut.h"
#include "game/World.h"

namespace {

using namespace std::chrono_literals;

// A device that plays the first buffer queued to it at once: its hand-back
// comes from a thread of the device's while the stream is still queuing the
// other three. It records the order in which buffers reach its queue.
class TEagerDevice : public TWaveDevice {
public:
  int Open(TWaveHandle& Handle, const TWaveFormat&, TWaveCallback Callback, uintptr_t Instance) override {
    FCallback = Callback;
    FInstance = Instance;
    Handle = 1;
    return WaveNoError;
  }
  int PrepareHeader(TWaveHandle, TWaveHeader&) override { return WaveNoError; }
  int Write(TWaveHandle Device, TWaveHeader& Header) override {
    bool First = false;
    {
      const std::lock_guard<std::mutex> Lock(FLock);
      FQueued.push_back(&Header);
      First = FQueued.size() == 1;
    }
    if (First) {
      FHandBack = std::async(std::launch::async, [=, this, &Header] {
        FCallback(Device, WaveDoneMessage, FInstance, reinterpret_cast<uintptr_t>(&Header), 0);
      });
      // Time for a hand-back that nothing holds up to come through; one that
      // waits for the stream comes through afterwards.
      FHandBack.wait_for(100ms);
    }
    return WaveNoError;
  }
  int Reset(TWaveHandle) override { return WaveNoError; }
  int UnprepareHeader(TWaveHandle, TWaveHeader&) override { return WaveNoError; }
  int Close(TWaveHandle) override { return WaveNoError; }

  std::vector<TWaveHeader*> Queued() {
    FHandBack.wait();
    const std::lock_guard<std::mutex> Lock(FLock);
    return FQueued;
  }

private:
  TWaveCallback FCallback = nullptr;
  uintptr_t FInstance = 0;
  std::mutex FLock;
  std::vector<TWaveHeader*> FQueued;
  std::future<void> FHandBack;
};

}  // namespace

// The stream queues its four buffers, each filled just before, ahead of any
// refill: a buffer played at once and handed back is refilled only behind
// the fourth, so the sound goes out in the order it was computed.
TEST(StreamStart, FourBuffersQueuedBeforeTheFirstRefill) {
  TWorld World;
  TSynth Synth{SynthFlagsOf(World)};
  Synth.FNoiseSeed = TSynth::NoiseStartSeed;
  TEagerDevice Device;
  TWaveOut Stream{Synth};
  Stream.InitAudio(Device);
  const std::vector<TWaveHeader*> Queued = Device.Queued();
  Stream.DoneAudio();
  const std::vector<TWaveHeader*> Expected = {&Stream.FWaveHeaders[0], &Stream.FWaveHeaders[1], &Stream.FWaveHeaders[2],
                                              &Stream.FWaveHeaders[3], &Stream.FWaveHeaders[0]};
  EXPECT_EQ(Queued, Expected);
}
