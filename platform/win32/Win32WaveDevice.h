#pragma once
#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <cstddef>
#include <thread>

#include "audio/WaveDevice.h"

// The default wave output device through winmm. Microsoft's documentation
// forbids calling wave functions from inside the waveOut callback (it can
// deadlock), so that callback only notes the finished buffer and wakes a
// thread of the program's own, which hands it back to the stream's callback;
// a refill and its waveOutWrite therefore run on that thread. The buffers
// that Reset ends come back on the thread that resets, before it returns.
class TWin32WaveDevice : public TWaveDevice {
public:
  // More headers than any stream prepares.
  static constexpr size_t HeaderCapacity = 16;

  TWin32WaveDevice();
  ~TWin32WaveDevice() override;
  TWin32WaveDevice(const TWin32WaveDevice&) = delete;
  TWin32WaveDevice& operator=(const TWin32WaveDevice&) = delete;

  int Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) override;
  int PrepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Write(TWaveHandle Device, TWaveHeader& Header) override;
  int Reset(TWaveHandle Device) override;
  int UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) override;
  int Close(TWaveHandle Device) override;

  // The thread that hands finished buffers back; empty while closed.
  std::thread::id HandBackThread() const { return FHandBack.get_id(); }

private:
  static void CALLBACK DeviceCallback(HWAVEOUT Wave, UINT Message, DWORD_PTR Instance, DWORD_PTR Param1,
                                      DWORD_PTR Param2);
  void HandBackLoop();
  // Takes the oldest finished buffer, marks it done and returns it; nullptr
  // when none is waiting. With FLock held.
  TWaveHeader* TakeFinished();
  void StopHandBack();
  bool IsOpen(TWaveHandle Device) const { return FWave != nullptr && Device == DeviceHandle(); }
  TWaveHandle DeviceHandle() const { return reinterpret_cast<TWaveHandle>(FWave); }
  // The slot of a header, or a free one; HeaderCapacity when there is none.
  size_t SlotOf(const TWaveHeader& Header);
  size_t FreeSlot();

  HWAVEOUT FWave = nullptr;
  uintptr_t FNumber = 0;  // what the system's callback knows the device by
  TWaveCallback FCallback = nullptr;
  uintptr_t FInstance = 0;

  // Header i of the system describes the buffer of FOwners[i]; the owners
  // change under FLock.
  std::array<WAVEHDR, HeaderCapacity> FSystemHeaders{};
  std::array<TWaveHeader*, HeaderCapacity> FOwners{};

  // Guards the owners, the finished headers, the stop request and every
  // header's flags. Entering a critical section is among the few things the waveOut
  // callback may do; no wave function is called while it is held.
  CRITICAL_SECTION FLock;
  std::array<TWaveHeader*, HeaderCapacity> FFinished{};
  size_t FFinishedFirst = 0;
  size_t FFinishedCount = 0;
  bool FStopping = false;
  bool FResetting = false;                                     // Reset hands the finished buffers back itself
  bool FHandingBack = false;                                   // the hand-back thread is in the stream's callback
  CONDITION_VARIABLE FHandBackIdle = CONDITION_VARIABLE_INIT;  // FHandingBack went false
  HANDLE FWake = nullptr;                                      // auto-reset: set by the waveOut callback and by Close
  std::thread FHandBack;
};
