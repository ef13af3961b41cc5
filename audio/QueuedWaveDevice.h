#pragma once
#include <array>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "audio/WaveDevice.h"

enum class TWaveCall { Open, Prepare, Write, Reset, Unprepare, Close };

// The bookkeeping every wave device shares: one open stream at a time, the
// header flags, and a fixed ring of queued buffers that the backend's thread
// plays from. A backend only starts and stops its thread and calls Play.
class TQueuedWaveDevice : public TWaveDevice {
public:
  // More buffers than any stream keeps queued at once.
  static constexpr size_t QueueCapacity = 16;

  int Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) override;
  int PrepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Write(TWaveHandle Device, TWaveHeader& Header) override;
  int Reset(TWaveHandle Device) override;
  int UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Close(TWaveHandle Device) override;

protected:
  // Brings up the backend for a format already known to be 16-bit PCM; its
  // thread may call Play from then on. WaveNoError or the reason it failed.
  virtual int StartDevice(const TWaveFormat& Format) = 0;
  // Stops the backend; once it returns its thread calls Play no more.
  virtual void StopDevice() = 0;
  // Told of every operation as it begins, before FLock is taken, with the
  // header it concerns; a fake device records the calls here.
  virtual void Called(TWaveCall, const TWaveHeader*) {}

  // On the backend's thread: copies the next Bytes bytes of queued sound to
  // Out, silence where nothing is queued, and hands every buffer it uses up
  // back through the callback. Returns how many it handed back. Allocates
  // nothing; takes FLock only while it touches the queue.
  int Play(uint8_t* Out, size_t Bytes);

  // Guards the queue and the open stream; a backend may wait on FChanged,
  // which is notified whenever a buffer is queued or the queue is emptied.
  std::mutex FLock;
  std::condition_variable FChanged;

  // With FLock held.
  size_t QueuedCount() const { return FCount; }
  const TWaveHeader* QueuedAt(size_t Index) const { return FQueue[(FFirst + Index) % QueueCapacity]; }

private:
  bool IsOpen(TWaveHandle Device) const { return Device != 0 && Device == FHandle; }
  TWaveHeader* PopHead();  // with FLock held; marks the header done
  void HandBack(TWaveHeader* Header);  // without FLock

  TWaveHandle FHandle = 0;
  TWaveHandle FLastHandle = 0;
  TWaveCallback FCallback = nullptr;
  uintptr_t FInstance = 0;

  std::array<TWaveHeader*, QueueCapacity> FQueue{};
  size_t FFirst = 0;
  size_t FCount = 0;
  size_t FHeadOffset = 0;  // bytes of the head buffer already played
};
