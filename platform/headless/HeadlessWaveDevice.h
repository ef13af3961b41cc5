#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/shared/WaveQueue.h"

// A fake wave device for tests: a thread of its own plays the queued buffers
// of its wave queue one whole buffer at a time, in real time or as fast as it
// can, and can be held. It records what the program does with it, each call
// before the queue sees it.
class THeadlessWaveDevice : public TWaveDevice, private TWaveOutput {
public:
  enum class TPace { RealTime, AsFastAsPossible };

  enum class TOp { Open, Prepare, Write, Reset, Unprepare, Close };
  struct TEvent {
    TOp Op = TOp::Open;
    const TWaveHeader* Header = nullptr;
    uint64_t Checksum = 0;  // of the buffer's bytes at the moment it was queued (Write only)
  };
  static constexpr size_t EventCapacity = 64;

  // The checksum that Write events carry (FNV-1a over the bytes).
  static uint64_t ChecksumOf(const uint8_t* Data, size_t Bytes);

  // OpenResult: what opening returns until SetOpenResult changes it.
  explicit THeadlessWaveDevice(int OpenResult = WaveNoError) : FOpenResult(OpenResult) {}
  ~THeadlessWaveDevice() override;

  int Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) override;
  int PrepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Write(TWaveHandle Device, TWaveHeader& Header) override;
  int Reset(TWaveHandle Device) override;
  int UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Close(TWaveHandle Device) override;

  // Script. Opens fail with OpenResult while it is not WaveNoError.
  void SetOpenResult(int Result) { FOpenResult = Result; }
  void SetPace(TPace Pace);
  void HoldPlaying();              // finish no further buffer
  void AllowPlays(int64_t Count);  // then finish Count more and hold again
  // A buffer written from now on waits inside the write, before it is
  // queued, until ReleaseWrites.
  void HoldWrites();
  void ReleaseWrites();
  // The played sound is kept up to this many bytes; call before opening.
  void KeepPlayed(size_t Bytes) { FPlayed.resize(Bytes); }

  // Inspection.
  bool WaitPlayed(int64_t Count, std::chrono::milliseconds Timeout);  // until Count buffers are done
  int64_t BuffersPlayed();
  std::vector<uint8_t> PlayedBytes();
  std::vector<const TWaveHeader*> Queue();
  std::vector<TEvent> Events();  // the first EventCapacity of them
  int64_t WritesAfterReset();    // buffers queued after a Reset had begun, since the last open
  // Until a write waits held by HoldWrites; false after the timeout.
  bool WaitWriteHeld(std::chrono::milliseconds Timeout);
  int CallbacksRunning() const { return FCallbacksRunning.load(); }

private:
  int Start(const TWaveFormat& Format) override;
  void Stop() override;
  // Records a call as it begins; a write may be held here.
  void Called(TOp Op, const TWaveHeader* Header);
  void Run();

  TWaveQueue FQueue{*this};
  std::atomic<int> FOpenResult{WaveNoError};
  std::thread FThread;
  // Guards the rest; taken before the queue's lock, never while the queue
  // calls back. FChanged tells of every change of it and of every buffer
  // queued.
  std::mutex FLock;
  std::condition_variable FChanged;
  bool FStopping = false;
  TPace FPace = TPace::RealTime;
  int64_t FBudget = -1;  // buffers still to finish; negative: no limit
  uint32_t FBytesPerSecond = 0;
  int64_t FBuffersPlayed = 0;
  std::vector<uint8_t> FPlayed;
  size_t FPlayedBytes = 0;
  std::array<TEvent, EventCapacity> FEvents{};
  size_t FEventCount = 0;
  bool FResetBegun = false;
  bool FHoldWrites = false;
  int FWritesHeld = 0;
  int64_t FWritesAfterReset = 0;
  std::atomic<int> FCallbacksRunning{0};
};
