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

  // Fills one buffer of the stream: the synthesizer's samples, or silence
  // while the stream is muted or the voices are held.
  void FillBuffer(int16_t* Samples);

  TSynth& FSynth;
  // Silence while set: the synthesizer still runs and its samples are
  // dropped, so the voices go on as if heard.
  std::atomic<bool> FMuted{false};
  // Silence while set, with the synthesizer left alone: the voices wait as
  // they are and go on from there once it is cleared.
  std::atomic<bool> FVoicesHeld{false};
  TWaveDevice* FDevice = nullptr;
  // The open device; 0 while the stream is closed. The callback refills only
  // while it is set.
  std::atomic<TWaveHandle> FWaveOut{0};
  // Held by InitAudio while it queues the first four buffers, and by the
  // callback from its test of FWaveOut until its buffer is queued; DoneAudio,
  // once it has cleared FWaveOut, takes it before the reset, so that no
  // refill can slip in behind the reset. Taken before any lock of the device.
  std::mutex FStreamLock;
  TWaveHeader FWaveHeaders[BufferCount]{};
  int16_t FWaveBuffers[BufferCount][BufferSamples]{};
};

// The device's callback: refills and requeues a finished buffer while the
// stream is open; ignores every other notification. Instance is the TWaveOut.
void WaveOutCallback(TWaveHandle Device, uint32_t Message, uintptr_t Instance, uintptr_t Param1, uintptr_t Param2);
