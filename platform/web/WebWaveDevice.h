#pragma once
#include <array>
#include <cstdint>

#include "platform/shared/WaveQueue.h"

// The wave device of a page: an audio worklet plays what the page pulls from
// the wave queue, one block at a time, on the page's main thread (the page
// has no other thread for it). Mono 16-bit only.
class TWebWaveDevice : private TWaveOutput {
public:
  // The samples the page pulls at a time: one buffer of the game's stream.
  static constexpr uint32_t BlockSamples = 512;

  TWebWaveDevice() = default;
  ~TWebWaveDevice();
  TWebWaveDevice(const TWebWaveDevice&) = delete;
  TWebWaveDevice& operator=(const TWebWaveDevice&) = delete;

  // The wave device the program writes to.
  TWaveDevice& Queue() { return FQueue; }

  // The next block of queued sound, silence where nothing is queued;
  // nullptr while no device is started.
  static const int16_t* PullBlock();

private:
  int Start(const TWaveFormat& Format) override;
  void Stop() override;

  TWaveQueue FQueue{*this};
  std::array<int16_t, BlockSamples> FBlock{};
};
