/*
 * Runs one sound stream as a ring of caller-owned buffers. Write appends a prepared header, Play
 * copies from the head on the output's thread, and PopHead marks a header done before HandBack
 * reports it through the callback. The ring and the flags change under the lock, but callbacks and
 * the output's Start and Stop run outside it, so a callback can queue the next buffer without
 * deadlock. Closing needs an empty queue, so Reset comes first if buffers are still waiting.
 */
#include "platform/shared/WaveQueue.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsPlayable(const TWaveFormat& Format) {
  // The derived fields must agree with the basic ones: 44100 Hz stereo needs a BlockAlign of 4 and
  // 176400 bytes a second.
  return Format.FormatTag == WaveFormatPcm && Format.BitsPerSample == 16 && Format.Channels >= 1 &&
         Format.Channels <= 2 && Format.SamplesPerSec > 0 && Format.BlockAlign == Format.Channels * 2 &&
         Format.AvgBytesPerSec == Format.SamplesPerSec * Format.BlockAlign;
}

}  // namespace

int TWaveQueue::Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) {
  {
    std::lock_guard<std::mutex> Lock(FLock);
    if (FHandle != 0) return WaveAllocated;
    if (!IsPlayable(Format)) return WaveBadFormat;
    // Each successful check takes a new number, so a handle from an earlier stream no longer
    // matches.
    FHandle = ++FLastHandle;
    FCallback = Callback;
    FInstance = Instance;
    FFirst = FCount = FHeadOffset = 0;
  }
  // The stream is set up before this call because Play may run at once; it finds an empty queue
  // and gives silence.
  if (const int Result = FOutput.Start(Format); Result != WaveNoError) {
    std::lock_guard<std::mutex> Lock(FLock);
    FHandle = 0;
    return Result;
  }
  Handle = FHandle;
  if (Callback) Callback(Handle, WaveOpenMessage, Instance, 0, 0);
  return WaveNoError;
}

int TWaveQueue::PrepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  std::lock_guard<std::mutex> Lock(FLock);
  if (!IsOpen(Device)) return WaveInvalidHandle;
  Header.Flags |= WaveHeaderPrepared;
  return WaveNoError;
}

int TWaveQueue::Write(TWaveHandle Device, TWaveHeader& Header) {
  std::lock_guard<std::mutex> Lock(FLock);
  if (!IsOpen(Device)) return WaveInvalidHandle;
  if (!(Header.Flags & WaveHeaderPrepared)) return WaveUnprepared;
  if (Header.Flags & WaveHeaderInQueue) return WaveStillPlaying;
  if (FCount == Capacity) return WaveQueueFull;
  Header.Flags = (Header.Flags | WaveHeaderInQueue) & ~WaveHeaderDone;
  FQueue[(FFirst + FCount) % Capacity] = &Header;
  ++FCount;
  return WaveNoError;
}

int TWaveQueue::Reset(TWaveHandle Device) {
  // Headers are gathered here under the lock and handed back, oldest first, after it is released.
  std::array<TWaveHeader*, Capacity> Returned;
  size_t Count = 0;
  {
    std::lock_guard<std::mutex> Lock(FLock);
    if (!IsOpen(Device)) return WaveInvalidHandle;
    while (FCount > 0) Returned[Count++] = PopHead();
  }
  for (size_t I = 0; I < Count; ++I) HandBack(Returned[I]);
  return WaveNoError;
}

int TWaveQueue::UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  std::lock_guard<std::mutex> Lock(FLock);
  if (!IsOpen(Device)) return WaveInvalidHandle;
  if (Header.Flags & WaveHeaderInQueue) return WaveStillPlaying;
  Header.Flags &= ~WaveHeaderPrepared;
  return WaveNoError;
}

int TWaveQueue::Close(TWaveHandle Device) {
  {
    std::lock_guard<std::mutex> Lock(FLock);
    if (!IsOpen(Device)) return WaveInvalidHandle;
    if (FCount > 0) return WaveStillPlaying;
  }
  if (FCallback) FCallback(Device, WaveCloseMessage, FInstance, 0, 0);
  FOutput.Stop();
  std::lock_guard<std::mutex> Lock(FLock);
  FHandle = 0;
  return WaveNoError;
}

int TWaveQueue::Play(uint8_t* Out, size_t Bytes) {
  int HandedBack = 0;
  while (Bytes > 0) {
    TWaveHeader* Finished = nullptr;
    {
      std::lock_guard<std::mutex> Lock(FLock);
      if (FCount == 0) break;
      const TWaveHeader& Head = *FQueue[FFirst];
      // With 100 bytes left in the head and 300 wanted, this pass copies 100 and the next takes up
      // to 200 from the following buffer. An empty buffer copies nothing and is finished at once.
      const size_t Chunk = std::min<size_t>(Head.BufferLength - FHeadOffset, Bytes);
      if (Chunk > 0) std::memcpy(Out, Head.Data + FHeadOffset, Chunk);
      Out += Chunk;
      Bytes -= Chunk;
      FHeadOffset += Chunk;
      if (FHeadOffset == Head.BufferLength) Finished = PopHead();
    }
    if (Finished) {
      HandBack(Finished);
      ++HandedBack;
    }
  }
  std::memset(Out, 0, Bytes);
  return HandedBack;
}

TWaveHeader* TWaveQueue::PopHead() {
  TWaveHeader* Head = FQueue[FFirst];
  FFirst = (FFirst + 1) % Capacity;
  --FCount;
  FHeadOffset = 0;
  Head->Flags = (Head->Flags & ~WaveHeaderInQueue) | WaveHeaderDone;
  return Head;
}

void TWaveQueue::HandBack(TWaveHeader* Header) {
  if (FCallback) FCallback(FHandle, WaveDoneMessage, FInstance, reinterpret_cast<uintptr_t>(Header), 0);
}

const TWaveHeader* TWaveQueue::Head() const {
  std::lock_guard<std::mutex> Lock(FLock);
  return FCount > 0 ? FQueue[FFirst] : nullptr;
}

size_t TWaveQueue::Queued(THeaders& Into) const {
  std::lock_guard<std::mutex> Lock(FLock);
  for (size_t I = 0; I < FCount; ++I) Into[I] = FQueue[(FFirst + I) % Capacity];
  return FCount;
}
