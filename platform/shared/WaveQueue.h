#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "audio/WaveDevice.h"

// A backend's sound output as its wave queue drives it.
class TWaveOutput {
public:
  // Brings the output up for a format already known to be 16-bit PCM; its
  // thread may call the queue's Play from then on. WaveNoError or the reason
  // it failed.
  virtual int Start(const TWaveFormat& Format) = 0;
  // Stops the output; once it returns, its thread calls Play no more.
  virtual void Stop() = 0;

protected:
  ~TWaveOutput() = default;
};

// The wave device of a backend whose system pulls sound from a thread of its
// own: one open stream at a time, the header flags, and a fixed ring of
// queued buffers that the output's thread plays from. The output owns the
// queue, gives it to the program as the platform's wave device, and calls
// Play whenever its system wants sound.
class TWaveQueue final : public TWaveDevice {
public:
  // More buffers than any stream keeps queued at once.
  static constexpr size_t Capacity = 16;
  using THeaders = std::array<const TWaveHeader*, Capacity>;

  explicit TWaveQueue(TWaveOutput& Output) : FOutput(Output) {}
  TWaveQueue(const TWaveQueue&) = delete;
  TWaveQueue& operator=(const TWaveQueue&) = delete;

  int Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) override;
  int PrepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Write(TWaveHandle Device, TWaveHeader& Header) override;
  int Reset(TWaveHandle Device) override;
  int UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Close(TWaveHandle Device) override;

  // On the output's thread: copies the next Bytes bytes of queued sound to
  // Out, silence where nothing is queued, and hands every buffer it uses up
  // back through the callback. Returns how many it handed back. Allocates
  // nothing; holds the queue's lock only while it touches the queue, never
  // while it calls back.
  int Play(uint8_t* Out, size_t Bytes);

  // The buffer that plays next; nullptr when none is queued.
  const TWaveHeader* Head() const;
  // The queued buffers, the head first, into Into; returns how many.
  size_t Queued(THeaders& Into) const;

private:
  // With FLock held.
  bool IsOpen(TWaveHandle Device) const { return Device != 0 && Device == FHandle; }
  TWaveHeader* PopHead();  // marks the header done
  // Without FLock.
  void HandBack(TWaveHeader* Header);

  TWaveOutput& FOutput;
  // Guards everything below. Neither the output nor the callback is called
  // while it is held, so it is the innermost lock of any thread.
  mutable std::mutex FLock;
  TWaveHandle FHandle = 0;
  TWaveHandle FLastHandle = 0;
  TWaveCallback FCallback = nullptr;
  uintptr_t FInstance = 0;

  std::array<TWaveHeader*, Capacity> FQueue{};
  size_t FFirst = 0;
  size_t FCount = 0;
  size_t FHeadOffset = 0;  // bytes of the head buffer already played
};
