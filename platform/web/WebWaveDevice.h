#pragma once
#include <array>
#include <cstdint>

#include "audio/QueuedWaveDevice.h"

// The wave device of a page: an audio worklet plays what the page pulls from
// the queue, one block at a time, on the page's main thread (the page has no
// other thread for it). Mono 16-bit only.
class TWebWaveDevice : public TQueuedWaveDevice {
public:
  // The samples the page pulls at a time: one buffer of the game's stream.
  static constexpr uint32_t BlockSamples = 512;

  ~TWebWaveDevice() override;

  // The next block of queued sound, silence where nothing is queued;
  // nullptr while no device is started.
  static const int16_t* PullBlock();

protected:
  int StartDevice(const TWaveFormat& Format) override;
  void StopDevice() override;

private:
  std::array<int16_t, BlockSamples> FBlock{};
};
