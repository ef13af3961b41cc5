#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>

#include "audio/WaveDevice.h"

class TSynth;

// The wave output stream: four buffers of 512 samples circulate between the
// synthesizer and the device. Whenever the device has played one, the
// callback has the synthesizer refill it and queues it again behind the
// others. Without a device the stream stays closed and the game is silent.
class TWaveOut {
public:
  static constexpr int BufferCount = 4;
  static constexpr int32_t BufferSamples = 512;

  // Mono 16-bit PCM at the synthesizer's sample rate.
  static TWaveFormat StreamFormat();

  explicit TWaveOut(TSynth& Synth) : FSynth(Synth) {}
  ~TWaveOut() { DoneAudio(); }
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  // Opens the device and queues the four buffers, each filled just before.
  void InitAudio(TWaveDevice& Device);
  // Stops the stream and closes the device. Once it returns no refill runs,
  // none will start and no buffer is queued. Does nothing on a closed stream.
  void DoneAudio();

  TSynth& FSynth;
  TWaveDevice* FDevice = nullptr;
  // The open device; 0 while the stream is closed. The callback refills only
  // while it is set.
  std::atomic<TWaveHandle> FWaveOut{0};
  // Held by the callback from its test of FWaveOut until its buffer is
  // queued; DoneAudio, once it has cleared FWaveOut, takes it before the
  // reset, so that no refill can slip in behind the reset.
  std::mutex FStreamLock;
  TWaveHeader FWaveHeaders[BufferCount]{};
  int16_t FWaveBuffers[BufferCount][BufferSamples]{};
};

// The device's callback: refills and requeues a finished buffer while the
// stream is open; ignores every other notification. Instance is the TWaveOut.
void WaveOutCallback(TWaveHandle Device, uint32_t Message, uintptr_t Instance, uintptr_t Param1, uintptr_t Param2);
