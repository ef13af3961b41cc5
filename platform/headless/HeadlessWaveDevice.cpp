/*
 * Takes the place of a sound card: a thread plays the queued buffers into memory, and the calls
 * made and bytes played are kept for inspection. Each device call passes through Called, which
 * logs it and may hold it, before it reaches FQueue. Start launches Run, which plays the head of
 * the queue as budget and pace allow, until Stop ends it. FLock guards the records and settings,
 * and FChanged wakes both the thread and those waiting for its progress.
 */
#include "platform/headless/HeadlessWaveDevice.h"

#include <algorithm>

namespace {

// Scratch for sound that is not kept; a longer buffer plays in parts.
constexpr size_t ScratchBytes = 8192;

}  // namespace

uint64_t THeadlessWaveDevice::ChecksumOf(const uint8_t* Data, size_t Bytes) {
  uint64_t Hash = 14695981039346656037ull;
  for (size_t I = 0; I < Bytes; ++I) Hash = (Hash ^ Data[I]) * 1099511628211ull;
  return Hash;
}

THeadlessWaveDevice::~THeadlessWaveDevice() {
  // Destroying a std::thread that is still joinable would terminate the program.
  if (FThread.joinable()) Stop();
}

int THeadlessWaveDevice::Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback,
                              uintptr_t Instance) {
  Called(TOp::Open, nullptr);
  return FQueue.Open(Handle, Format, Callback, Instance);
}

int THeadlessWaveDevice::PrepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  Called(TOp::Prepare, &Header);
  return FQueue.PrepareHeader(Device, Header);
}

int THeadlessWaveDevice::Write(TWaveHandle Device, TWaveHeader& Header) {
  // May block while writes are held; the buffer is not in the queue until this returns.
  Called(TOp::Write, &Header);
  const int Result = FQueue.Write(Device, Header);
  // The thread may wait for this buffer; once it holds the lock it sees it queued.
  { const std::lock_guard<std::mutex> Lock(FLock); }
  FChanged.notify_all();
  return Result;
}

int THeadlessWaveDevice::Reset(TWaveHandle Device) {
  Called(TOp::Reset, nullptr);
  return FQueue.Reset(Device);
}

int THeadlessWaveDevice::UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  Called(TOp::Unprepare, &Header);
  return FQueue.UnprepareHeader(Device, Header);
}

int THeadlessWaveDevice::Close(TWaveHandle Device) {
  Called(TOp::Close, nullptr);
  return FQueue.Close(Device);
}

void THeadlessWaveDevice::SetPace(TPace Pace) {
  std::lock_guard<std::mutex> Lock(FLock);
  FPace = Pace;
  FChanged.notify_all();
}

void THeadlessWaveDevice::HoldPlaying() {
  std::lock_guard<std::mutex> Lock(FLock);
  // Stops Run before its next buffer; one it has already taken up is still played.
  FBudget = 0;
}

void THeadlessWaveDevice::AllowPlays(int64_t Count) {
  std::lock_guard<std::mutex> Lock(FLock);
  // A negative budget means no limit and counts as 0 here: 3 more plays turn -1 into 3, and 2 into
  // 5.
  FBudget = std::max<int64_t>(FBudget, 0) + Count;
  FChanged.notify_all();
}

bool THeadlessWaveDevice::WaitPlayed(int64_t Count, std::chrono::milliseconds Timeout) {
  std::unique_lock<std::mutex> Lock(FLock);
  return FChanged.wait_for(Lock, Timeout, [&] { return FBuffersPlayed >= Count; });
}

int64_t THeadlessWaveDevice::BuffersPlayed() {
  std::lock_guard<std::mutex> Lock(FLock);
  return FBuffersPlayed;
}

std::vector<uint8_t> THeadlessWaveDevice::PlayedBytes() {
  std::lock_guard<std::mutex> Lock(FLock);
  return {FPlayed.begin(), FPlayed.begin() + static_cast<std::ptrdiff_t>(FPlayedBytes)};
}

std::vector<const TWaveHeader*> THeadlessWaveDevice::Queue() {
  TWaveQueue::THeaders Headers;
  const size_t Count = FQueue.Queued(Headers);
  return {Headers.begin(), Headers.begin() + static_cast<std::ptrdiff_t>(Count)};
}

std::vector<THeadlessWaveDevice::TEvent> THeadlessWaveDevice::Events() {
  std::lock_guard<std::mutex> Lock(FLock);
  return {FEvents.begin(), FEvents.begin() + static_cast<std::ptrdiff_t>(FEventCount)};
}

void THeadlessWaveDevice::HoldWrites() {
  std::lock_guard<std::mutex> Lock(FLock);
  FHoldWrites = true;
}

void THeadlessWaveDevice::ReleaseWrites() {
  std::lock_guard<std::mutex> Lock(FLock);
  FHoldWrites = false;
  FChanged.notify_all();
}

bool THeadlessWaveDevice::WaitWriteHeld(std::chrono::milliseconds Timeout) {
  std::unique_lock<std::mutex> Lock(FLock);
  return FChanged.wait_for(Lock, Timeout, [this] { return FWritesHeld > 0; });
}

int64_t THeadlessWaveDevice::WritesAfterReset() {
  std::lock_guard<std::mutex> Lock(FLock);
  return FWritesAfterReset;
}

int THeadlessWaveDevice::Start(const TWaveFormat& Format) {
  if (const int Result = FOpenResult.load(); Result != WaveNoError) return Result;
  {
    std::lock_guard<std::mutex> Lock(FLock);
    // Still true from the last Stop when the device is opened again; Run would return at once.
    FStopping = false;
    FBytesPerSecond = Format.AvgBytesPerSec;
    FBuffersPlayed = 0;
    FPlayedBytes = 0;
    FResetBegun = false;
    FWritesAfterReset = 0;
  }
  FThread = std::thread([this] { Run(); });
  return WaveNoError;
}

// The lock is released before the join, since Run needs it to see FStopping and return.
void THeadlessWaveDevice::Stop() {
  {
    std::lock_guard<std::mutex> Lock(FLock);
    FStopping = true;
    FChanged.notify_all();
  }
  FThread.join();
}

void THeadlessWaveDevice::Called(TOp Op, const TWaveHeader* Header) {
  // The buffer belongs to the caller until it is queued, so it can be read here.
  const uint64_t Checksum = Op == TOp::Write && Header->Data ? ChecksumOf(Header->Data, Header->BufferLength) : 0;
  std::unique_lock<std::mutex> Lock(FLock);
  if (Op == TOp::Write && FHoldWrites) {
    // Counted and announced before the wait, so that WaitWriteHeld sees the writer arrive. The
    // wait gives up the lock, and other calls go on meanwhile.
    ++FWritesHeld;
    FChanged.notify_all();
    FChanged.wait(Lock, [this] { return !FHoldWrites; });
    --FWritesHeld;
  }
  if (Op == TOp::Reset) FResetBegun = true;
  // Checked after the hold, so a write held while Reset is called counts as coming after it.
  if (Op == TOp::Write && FResetBegun) ++FWritesAfterReset;
  // Once the log is full, later calls go unrecorded and the earliest stay.
  if (FEventCount < EventCapacity) FEvents[FEventCount++] = {Op, Header, Checksum};
}

void THeadlessWaveDevice::Run() {
  std::array<uint8_t, ScratchBytes> Scratch;
  std::unique_lock<std::mutex> Lock(FLock);
  for (;;) {
    const TWaveHeader* Head = nullptr;
    // Head is set only when the budget allows a play and a buffer is queued, so past the stop
    // check it is not null.
    FChanged.wait(Lock, [&] { return FStopping || (FBudget != 0 && (Head = FQueue.Head()) != nullptr); });
    if (FStopping) return;
    const size_t Bytes = std::min<size_t>(Head->BufferLength, ScratchBytes);
    if (FPace == TPace::RealTime) {
      // At 44100 bytes a second, 8192 bytes last 185759 microseconds. Waiting on the condition
      // instead of sleeping lets Stop cut this short.
      const auto PlayTime = std::chrono::microseconds(Bytes * 1'000'000 / std::max<uint32_t>(FBytesPerSecond, 1));
      if (FChanged.wait_for(Lock, PlayTime, [this] { return FStopping; })) return;
    }
    // A part that does not fit whole into the remaining room is played into Scratch and left out
    // of the record.
    const bool Keep = FPlayed.size() - FPlayedBytes >= Bytes;
    uint8_t* Target = Keep ? FPlayed.data() + FPlayedBytes : Scratch.data();
    // Device methods take FLock in Called; one called from this thread during Play would otherwise
    // deadlock.
    Lock.unlock();
    ++FCallbacksRunning;
    const int HandedBack = FQueue.Play(Target, Bytes);
    --FCallbacksRunning;
    Lock.lock();
    if (HandedBack > 0) {
      FBuffersPlayed += HandedBack;
      if (Keep) FPlayedBytes += Bytes;
      // Held at 0, because a negative budget would lift the limit: 1 left and 2 handed back give
      // 0, not -1.
      if (FBudget > 0) FBudget = std::max<int64_t>(FBudget - HandedBack, 0);
      FChanged.notify_all();
    }
  }
}
