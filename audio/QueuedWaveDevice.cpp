/*
 * Implements the queue behind a wave device: callers append prepared buffers to a ring, the
 * backend's thread drains them through Play, and finished buffers return through the callback. A
 * header passes from prepared to queued to done, and must leave the queue before it can be
 * unprepared. FLock guards the ring but is released before a callback runs, because the callback
 * may call Write, which takes the same non-recursive mutex.
 */
#include "audio/QueuedWaveDevice.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsPlayable(const TWaveFormat& Format) {
  // The derived fields must agree with the basic ones: mono at 22050 Hz needs a BlockAlign of 2
  // and an AvgBytesPerSec of 44100.
  return Format.FormatTag == WaveFormatPcm && Format.BitsPerSample == 16 && Format.Channels >= 1 &&
         Format.Channels <= 2 && Format.SamplesPerSec > 0 && Format.BlockAlign == Format.Channels * 2 &&
         Format.AvgBytesPerSec == Format.SamplesPerSec * Format.BlockAlign;
}

}  // namespace

int TQueuedWaveDevice::Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback,
                            uintptr_t Instance) {
  Called(TWaveCall::Open, nullptr);
  {
    std::lock_guard<std::mutex> Lock(FLock);
    if (FHandle != 0) return WaveAllocated;
    if (!IsPlayable(Format)) return WaveBadFormat;
    FHandle = ++FLastHandle;
    FCallback = Callback;
    FInstance = Instance;
    FFirst = FCount = FHeadOffset = 0;
  }
  // The handle and the empty queue are set up first, since the backend's thread may enter Play
  // before StartDevice returns. On failure only FHandle is cleared; FLastHandle keeps counting, so
  // the next open gets a different number.
  if (const int Result = StartDevice(Format); Result != WaveNoError) {
    std::lock_guard<std::mutex> Lock(FLock);
    FHandle = 0;
    return Result;
  }
  Handle = FHandle;
  if (Callback) Callback(Handle, WaveOpenMessage, Instance, 0, 0);
  return WaveNoError;
}

int TQueuedWaveDevice::PrepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  Called(TWaveCall::Prepare, &Header);
  std::lock_guard<std::mutex> Lock(FLock);
  if (!IsOpen(Device)) return WaveInvalidHandle;
  Header.Flags |= WaveHeaderPrepared;
  return WaveNoError;
}

int TQueuedWaveDevice::Write(TWaveHandle Device, TWaveHeader& Header) {
  Called(TWaveCall::Write, &Header);
  std::lock_guard<std::mutex> Lock(FLock);
  if (!IsOpen(Device)) return WaveInvalidHandle;
  if (!(Header.Flags & WaveHeaderPrepared)) return WaveUnprepared;
  if (Header.Flags & WaveHeaderInQueue) return WaveStillPlaying;
  if (FCount == QueueCapacity) return WaveQueueFull;
  Header.Flags = (Header.Flags | WaveHeaderInQueue) & ~WaveHeaderDone;
  // The tail wraps round the ring: with FFirst 14 and FCount 3 the new header goes into slot 1.
  FQueue[(FFirst + FCount) % QueueCapacity] = &Header;
  ++FCount;
  FChanged.notify_all();
  return WaveNoError;
}

int TQueuedWaveDevice::Reset(TWaveHandle Device) {
  std::array<TWaveHeader*, QueueCapacity> Returned;
  size_t Count = 0;
  Called(TWaveCall::Reset, nullptr);
  {
    std::lock_guard<std::mutex> Lock(FLock);
    if (!IsOpen(Device)) return WaveInvalidHandle;
    while (FCount > 0) Returned[Count++] = PopHead();
    FChanged.notify_all();
  }
  for (size_t I = 0; I < Count; ++I) HandBack(Returned[I]);
  return WaveNoError;
}

int TQueuedWaveDevice::UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  Called(TWaveCall::Unprepare, &Header);
  std::lock_guard<std::mutex> Lock(FLock);
  if (!IsOpen(Device)) return WaveInvalidHandle;
  if (Header.Flags & WaveHeaderInQueue) return WaveStillPlaying;
  Header.Flags &= ~WaveHeaderPrepared;
  return WaveNoError;
}

int TQueuedWaveDevice::Close(TWaveHandle Device) {
  Called(TWaveCall::Close, nullptr);
  {
    std::lock_guard<std::mutex> Lock(FLock);
    if (!IsOpen(Device)) return WaveInvalidHandle;
    // Buffers still queued block the close, so Reset has to come first.
    if (FCount > 0) return WaveStillPlaying;
  }
  if (FCallback) FCallback(Device, WaveCloseMessage, FInstance, 0, 0);
  StopDevice();
  std::lock_guard<std::mutex> Lock(FLock);
  FHandle = 0;
  return WaveNoError;
}

int TQueuedWaveDevice::Play(uint8_t* Out, size_t Bytes) {
  int HandedBack = 0;
  while (Bytes > 0) {
    TWaveHeader* Finished = nullptr;
    {
      std::lock_guard<std::mutex> Lock(FLock);
      if (FCount == 0) break;
      const TWaveHeader& Head = *FQueue[FFirst];
      // A request may span buffers: with 24 bytes left in the head and 100 wanted, this pass
      // copies 24 and the next takes up to 76 from the following buffer.
      const size_t Chunk = std::min<size_t>(Head.BufferLength - FHeadOffset, Bytes);
      if (Chunk > 0) std::memcpy(Out, Head.Data + FHeadOffset, Chunk);
      Out += Chunk;
      Bytes -= Chunk;
      FHeadOffset += Chunk;
      if (FHeadOffset == Head.BufferLength) Finished = PopHead();
    }
    if (Finished) {
      // A buffer that the callback queues again here can be played later in this same loop.
      HandBack(Finished);
      ++HandedBack;
    }
  }
  // Out and Bytes have moved on with each copy, so only the unfilled rest is silenced.
  std::memset(Out, 0, Bytes);
  return HandedBack;
}

TWaveHeader* TQueuedWaveDevice::PopHead() {
  TWaveHeader* Head = FQueue[FFirst];
  FFirst = (FFirst + 1) % QueueCapacity;
  --FCount;
  FHeadOffset = 0;
  Head->Flags = (Head->Flags & ~WaveHeaderInQueue) | WaveHeaderDone;
  return Head;
}

void TQueuedWaveDevice::HandBack(TWaveHeader* Header) {
  if (FCallback) FCallback(FHandle, WaveDoneMessage, FInstance, reinterpret_cast<uintptr_t>(Header), 0);
}
