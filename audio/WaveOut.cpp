#include "audio/WaveOut.h"

#include <algorithm>

#include "audio/Synth.h"

namespace {

constexpr uint32_t BufferBytes = TWaveOut::BufferSamples * sizeof(int16_t);

}  // namespace

TWaveFormat TWaveOut::StreamFormat() {
  TWaveFormat Format{};
  Format.FormatTag = WaveFormatPcm;
  Format.Channels = 1;
  Format.SamplesPerSec = TSynth::SampleRate;
  Format.BitsPerSample = 8 * sizeof(int16_t);
  Format.BlockAlign = Format.Channels * sizeof(int16_t);
  Format.AvgBytesPerSec = Format.SamplesPerSec * Format.BlockAlign;
  Format.ExtraSize = 0;
  return Format;
}

void TWaveOut::InitAudio(TWaveDevice& Device) {
  if (FWaveOut != 0) return;  // already running: a second open would lose the device
  FDevice = &Device;
  const TWaveFormat Format = StreamFormat();
  TWaveHandle Handle = 0;
  if (Device.Open(Handle, Format, WaveOutCallback, reinterpret_cast<uintptr_t>(this)) != WaveNoError) {
    FWaveOut = 0;
    return;
  }
  // A buffer the device plays at once comes back while the others are still
  // being queued: its refill waits until all four are, so that the sound
  // goes out in the order it is computed.
  const std::lock_guard<std::mutex> Queuing(FStreamLock);
  FWaveOut = Handle;
  for (int I = 0; I < BufferCount; ++I) {
    TWaveHeader& Header = FWaveHeaders[I];
    Header = {};
    Header.Data = reinterpret_cast<uint8_t*>(FWaveBuffers[I]);
    Header.BufferLength = BufferBytes;
    Device.PrepareHeader(Handle, Header);
    FillBuffer(FWaveBuffers[I]);
    Device.Write(Handle, Header);
  }
}

void TWaveOut::FillBuffer(int16_t* Samples) {
  const bool Held = FVoicesHeld;
  if (!Held) FSynth.FillAudioBuffer(Samples, BufferSamples);
  if (Held || FMuted) std::fill_n(Samples, BufferSamples, int16_t{0});
}

void TWaveOut::DoneAudio() {
  // From here on no refill begins: the callback refills only while FWaveOut is set.
  const TWaveHandle Handle = FWaveOut.exchange(0);
  if (Handle == 0) return;
  // A refill that found it set still holds the lock until its buffer is queued.
  { const std::lock_guard<std::mutex> RefillDone(FStreamLock); }
  FDevice->Reset(Handle);
  for (TWaveHeader& Header : FWaveHeaders) FDevice->UnprepareHeader(Handle, Header);
  FDevice->Close(Handle);
}

void WaveOutCallback(TWaveHandle Device, uint32_t Message, uintptr_t Instance, uintptr_t Param1, uintptr_t) {
  if (Message != WaveDoneMessage) return;
  auto* Stream = reinterpret_cast<TWaveOut*>(Instance);
  if (!Stream) return;
  std::lock_guard<std::mutex> Lock(Stream->FStreamLock);
  if (Stream->FWaveOut == 0) return;
  auto* Header = reinterpret_cast<TWaveHeader*>(Param1);
  Stream->FillBuffer(reinterpret_cast<int16_t*>(Header->Data));
  Stream->FDevice->Write(Device, *Header);
}
