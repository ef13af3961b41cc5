/*
 * Feeds the page's audio from the wave queue: Start has the page open audio at the stream's rate
 * and records the device, and the exported pull then fills FBlock from that device's queue and
 * hands out its address.
 */
#include "platform/web/WebWaveDevice.h"

#include <emscripten/emscripten.h>

#include "platform/web/WebCalls.h"

namespace {

// The started device, which the page's pulls reach; one at a time.
TWebWaveDevice* Started = nullptr;

}  // namespace

TWebWaveDevice::~TWebWaveDevice() {
  if (Started == this) Stop();
}

int TWebWaveDevice::Start(const TWaveFormat& Format) {
  if (Format.Channels != 1) return WaveBadFormat;
  if (!GravlithsWebStartAudio(Format.SamplesPerSec, BlockSamples)) return WaveNoDevice;
  Started = this;
  return WaveNoError;
}

void TWebWaveDevice::Stop() {
  GravlithsWebStopAudio();
  Started = nullptr;
}

const int16_t* TWebWaveDevice::PullBlock() {
  if (!Started) return nullptr;
  // The queue fills bytes, so it is given 512 samples of two bytes, 1024 in all; the next pull
  // overwrites them.
  Started->FQueue.Play(reinterpret_cast<uint8_t*>(Started->FBlock.data()), sizeof Started->FBlock);
  return Started->FBlock.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* GravlithsWebPullAudio() { return TWebWaveDevice::PullBlock(); }
