#include "platform/win32/Win32WaveDevice.h"

#include <array>
#include <system_error>

// winmm's results are the stream's results, number for number.
static_assert(MMSYSERR_NOERROR == WaveNoError && MMSYSERR_BADDEVICEID == WaveNoDevice &&
              MMSYSERR_ALLOCATED == WaveAllocated && MMSYSERR_INVALHANDLE == WaveInvalidHandle &&
              WAVERR_BADFORMAT == WaveBadFormat && WAVERR_STILLPLAYING == WaveStillPlaying &&
              WAVERR_UNPREPARED == WaveUnprepared);
static_assert(WOM_OPEN == WaveOpenMessage && WOM_CLOSE == WaveCloseMessage && WOM_DONE == WaveDoneMessage);

namespace {

// Holds a critical section for its lifetime.
class TCriticalSectionLock {
public:
  explicit TCriticalSectionLock(CRITICAL_SECTION& Section) : FSection(Section) { EnterCriticalSection(&FSection); }
  ~TCriticalSectionLock() { LeaveCriticalSection(&FSection); }
  TCriticalSectionLock(const TCriticalSectionLock&) = delete;
  TCriticalSectionLock& operator=(const TCriticalSectionLock&) = delete;

private:
  CRITICAL_SECTION& FSection;
};

// The devices that the system may call back, each under a number used only
// once: the system's callback finds its device here, so that one that could
// not be closed, and has gone since, is not reached through a stale pointer.
class TLiveDevices {
public:
  static TLiveDevices& Instance() {
    static TLiveDevices Devices;
    return Devices;
  }
  // The device's new number; 0 when too many are open.
  uintptr_t Enlist(TWin32WaveDevice* Device) {
    const TCriticalSectionLock Hold(FLock);
    for (TEntry& Entry : FEntries)
      if (!Entry.Device) {
        Entry = {++FLast, Device};
        return FLast;
      }
    return 0;
  }
  void Forget(uintptr_t Number) {
    const TCriticalSectionLock Hold(FLock);
    for (TEntry& Entry : FEntries)
      if (Entry.Number == Number) Entry = {};
  }
  // Runs Visit with the device of this number, which cannot go meanwhile;
  // nothing when it has gone.
  template <typename TVisit>
  void With(uintptr_t Number, TVisit&& Visit) {
    const TCriticalSectionLock Hold(FLock);
    for (TEntry& Entry : FEntries)
      if (Entry.Device && Entry.Number == Number) Visit(*Entry.Device);
  }

private:
  TLiveDevices() { InitializeCriticalSection(&FLock); }
  struct TEntry {
    uintptr_t Number = 0;
    TWin32WaveDevice* Device = nullptr;
  };
  CRITICAL_SECTION FLock;
  std::array<TEntry, 8> FEntries{};  // more than the program ever opens at once
  uintptr_t FLast = 0;
};

WAVEFORMATEX SystemFormat(const TWaveFormat& Format) {
  WAVEFORMATEX System{};
  System.wFormatTag = Format.FormatTag;
  System.nChannels = Format.Channels;
  System.nSamplesPerSec = Format.SamplesPerSec;
  System.nAvgBytesPerSec = Format.AvgBytesPerSec;
  System.nBlockAlign = Format.BlockAlign;
  System.wBitsPerSample = Format.BitsPerSample;
  System.cbSize = Format.ExtraSize;
  return System;
}

}  // namespace

TWin32WaveDevice::TWin32WaveDevice() {
  InitializeCriticalSection(&FLock);
  FWake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

TWin32WaveDevice::~TWin32WaveDevice() {
  if (FWave) {
    const TWaveHandle Device = DeviceHandle();
    {
      // Its stream has gone: nothing is handed back to it, or queued again.
      const TCriticalSectionLock Lock(FLock);
      FCallback = nullptr;
    }
    Reset(Device);
    for (TWaveHeader* Owner : FOwners)
      if (Owner) UnprepareHeader(Device, *Owner);
    Close(Device);
  }
  // A device that would not close may still call back: it finds none.
  TLiveDevices::Instance().Forget(FNumber);
  if (FHandBack.joinable()) StopHandBack();
  if (FWake) CloseHandle(FWake);
  DeleteCriticalSection(&FLock);
}

int TWin32WaveDevice::Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) {
  if (FWave) return WaveAllocated;
  if (!FWake) return WaveNoDevice;
  FCallback = Callback;
  FInstance = Instance;
  FFinishedFirst = FFinishedCount = 0;
  FStopping = false;
  FSystemHeaders = {};
  FOwners = {};
  const WAVEFORMATEX System = SystemFormat(Format);
  FNumber = TLiveDevices::Instance().Enlist(this);
  if (FNumber == 0) return WaveNoDevice;
  HWAVEOUT Wave = nullptr;
  const MMRESULT Result = waveOutOpen(&Wave, WAVE_MAPPER, &System, reinterpret_cast<DWORD_PTR>(&DeviceCallback),
                                      FNumber, CALLBACK_FUNCTION);
  if (Result != MMSYSERR_NOERROR) {
    TLiveDevices::Instance().Forget(FNumber);
    return static_cast<int>(Result);
  }
  FWave = Wave;
  try {
    FHandBack = std::thread([this] { HandBackLoop(); });
  } catch (const std::system_error&) {
    waveOutClose(Wave);
    TLiveDevices::Instance().Forget(FNumber);
    FWave = nullptr;
    return WaveNoDevice;
  }
  Handle = DeviceHandle();
  if (FCallback) FCallback(Handle, WaveOpenMessage, FInstance, 0, 0);
  return WaveNoError;
}

size_t TWin32WaveDevice::SlotOf(const TWaveHeader& Header) {
  const TCriticalSectionLock Lock(FLock);
  for (size_t I = 0; I < HeaderCapacity; ++I)
    if (FOwners[I] == &Header) return I;
  return HeaderCapacity;
}

size_t TWin32WaveDevice::FreeSlot() {
  const TCriticalSectionLock Lock(FLock);
  size_t Slot = 0;
  while (Slot < HeaderCapacity && FOwners[Slot]) ++Slot;
  return Slot;
}

int TWin32WaveDevice::PrepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  if (!IsOpen(Device)) return WaveInvalidHandle;
  size_t Slot = SlotOf(Header);
  if (Slot == HeaderCapacity) Slot = FreeSlot();
  if (Slot == HeaderCapacity) return WaveQueueFull;
  WAVEHDR& System = FSystemHeaders[Slot];
  System = {};
  System.lpData = reinterpret_cast<LPSTR>(Header.Data);
  System.dwBufferLength = Header.BufferLength;
  const MMRESULT Result = waveOutPrepareHeader(FWave, &System, sizeof(WAVEHDR));
  if (Result != MMSYSERR_NOERROR) return static_cast<int>(Result);
  const TCriticalSectionLock Lock(FLock);
  FOwners[Slot] = &Header;
  Header.Flags |= WaveHeaderPrepared;
  return WaveNoError;
}

int TWin32WaveDevice::Write(TWaveHandle Device, TWaveHeader& Header) {
  if (!IsOpen(Device)) return WaveInvalidHandle;
  const size_t Slot = SlotOf(Header);
  if (Slot == HeaderCapacity) return WaveUnprepared;
  {
    // Marked before the system has it: it may come back before the call returns.
    const TCriticalSectionLock Lock(FLock);
    if (Header.Flags & WaveHeaderInQueue) return WaveStillPlaying;
    Header.Flags = (Header.Flags | WaveHeaderInQueue) & ~WaveHeaderDone;
  }
  const MMRESULT Result = waveOutWrite(FWave, &FSystemHeaders[Slot], sizeof(WAVEHDR));
  if (Result != MMSYSERR_NOERROR) {
    const TCriticalSectionLock Lock(FLock);
    Header.Flags &= ~WaveHeaderInQueue;
  }
  return static_cast<int>(Result);
}

int TWin32WaveDevice::Reset(TWaveHandle Device) {
  if (!IsOpen(Device)) return WaveInvalidHandle;
  {
    // A hand-back already under way ends first; no other begins until the
    // buffers the reset ends have come back here.
    const TCriticalSectionLock Lock(FLock);
    FResetting = true;
    while (FHandingBack) SleepConditionVariableCS(&FHandBackIdle, &FLock, INFINITE);
  }
  const MMRESULT Result = waveOutReset(FWave);
  for (;;) {
    TWaveHeader* Header = nullptr;
    TWaveCallback Callback = nullptr;
    {
      const TCriticalSectionLock Lock(FLock);
      Header = TakeFinished();
      if (!Header) FResetting = false;
      Callback = FCallback;
    }
    if (!Header) break;
    if (Callback) Callback(Device, WaveDoneMessage, FInstance, reinterpret_cast<uintptr_t>(Header), 0);
  }
  SetEvent(FWake);  // buffers finished since then go back on the hand-back thread
  return static_cast<int>(Result);
}

int TWin32WaveDevice::UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) {
  if (!IsOpen(Device)) return WaveInvalidHandle;
  const size_t Slot = SlotOf(Header);
  if (Slot == HeaderCapacity) return WaveNoError;  // never prepared: nothing to undo
  const MMRESULT Result = waveOutUnprepareHeader(FWave, &FSystemHeaders[Slot], sizeof(WAVEHDR));
  if (Result != MMSYSERR_NOERROR) return static_cast<int>(Result);
  const TCriticalSectionLock Lock(FLock);
  FOwners[Slot] = nullptr;
  Header.Flags &= ~WaveHeaderPrepared;
  return WaveNoError;
}

int TWin32WaveDevice::Close(TWaveHandle Device) {
  if (!IsOpen(Device)) return WaveInvalidHandle;
  const MMRESULT Result = waveOutClose(FWave);
  if (Result != MMSYSERR_NOERROR) return static_cast<int>(Result);
  // The system calls back no more; once the hand-back thread has ended, no
  // finished buffer reaches the stream either.
  StopHandBack();
  TLiveDevices::Instance().Forget(FNumber);
  FWave = nullptr;
  {
    const TCriticalSectionLock Lock(FLock);
    while (TakeFinished()) {
    }
  }
  if (FCallback) FCallback(Device, WaveCloseMessage, FInstance, 0, 0);
  FCallback = nullptr;
  return WaveNoError;
}

void TWin32WaveDevice::StopHandBack() {
  {
    const TCriticalSectionLock Lock(FLock);
    FStopping = true;
  }
  SetEvent(FWake);
  FHandBack.join();
}

// On the system's thread, or inside waveOutReset and waveOutClose on the
// caller's: notes a finished buffer and wakes the hand-back thread. Nothing
// else: entering a critical section and setting an event are among the few
// calls the documentation allows here.
void CALLBACK TWin32WaveDevice::DeviceCallback(HWAVEOUT, UINT Message, DWORD_PTR Instance, DWORD_PTR Param1,
                                               DWORD_PTR) {
  if (Message != WOM_DONE || Param1 == 0) return;
  TLiveDevices::Instance().With(Instance, [Param1](TWin32WaveDevice& Self) {
    const auto* System = reinterpret_cast<const WAVEHDR*>(Param1);
    const size_t Slot = static_cast<size_t>(System - Self.FSystemHeaders.data());
    if (Slot >= HeaderCapacity) return;
    {
      const TCriticalSectionLock Lock(Self.FLock);
      TWaveHeader* Owner = Self.FOwners[Slot];
      if (!Owner || Self.FFinishedCount == HeaderCapacity) return;
      Self.FFinished[(Self.FFinishedFirst + Self.FFinishedCount) % HeaderCapacity] = Owner;
      ++Self.FFinishedCount;
    }
    SetEvent(Self.FWake);
  });
}

TWaveHeader* TWin32WaveDevice::TakeFinished() {
  if (FFinishedCount == 0) return nullptr;
  TWaveHeader* Header = FFinished[FFinishedFirst];
  FFinishedFirst = (FFinishedFirst + 1) % HeaderCapacity;
  --FFinishedCount;
  Header->Flags = (Header->Flags & ~WaveHeaderInQueue) | WaveHeaderDone;
  return Header;
}

// The program's own thread: hands each finished buffer back in the order the
// device finished them, until Close; a reset hands back its own.
void TWin32WaveDevice::HandBackLoop() {
  for (;;) {
    WaitForSingleObject(FWake, INFINITE);
    for (;;) {
      TWaveHeader* Header = nullptr;
      TWaveCallback Callback = nullptr;
      {
        const TCriticalSectionLock Lock(FLock);
        if (FStopping) return;
        if (FResetting || !(Header = TakeFinished())) break;
        FHandingBack = true;
        Callback = FCallback;
      }
      if (Callback) Callback(DeviceHandle(), WaveDoneMessage, FInstance, reinterpret_cast<uintptr_t>(Header), 0);
      {
        const TCriticalSectionLock Lock(FLock);
        FHandingBack = false;
      }
      WakeAllConditionVariable(&FHandBackIdle);
    }
  }
}
