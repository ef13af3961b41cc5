#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/WaveOut.h"
#include "platform/win32/Win32WaveDevice.h"

// These tests play through the system's default device; CTest points ALSA
// at a file there, so Wine's winmm opens it on any machine.
namespace {

constexpr int Buffers = TWaveOut::BufferCount;
constexpr int Samples = TWaveOut::BufferSamples;

// Queues four buffers and requeues each one handed back, like the stream,
// noting which buffer came back on which thread.
struct TRecorder {
  TWin32WaveDevice Device;
  TWaveHandle Handle = 0;
  TWaveHeader Headers[Buffers]{};
  int16_t Data[Buffers][Samples]{};
  std::mutex Lock;
  std::condition_variable Changed;
  std::vector<int> Returned;  // buffer indexes in the order they came back
  bool WrongThread = false;
  // Buffers come back on the hand-back thread, and on this one once it resets.
  std::thread::id ResettingThread;
  std::atomic<bool> Requeue{true};
  std::atomic<int> Closes{0};

  static void Callback(TWaveHandle Device, uint32_t Message, uintptr_t Instance, uintptr_t Param1, uintptr_t) {
    auto* Self = reinterpret_cast<TRecorder*>(Instance);
    if (Message == WaveCloseMessage) ++Self->Closes;
    if (Message != WaveDoneMessage) return;
    auto* Header = reinterpret_cast<TWaveHeader*>(Param1);
    {
      std::lock_guard<std::mutex> Guard(Self->Lock);
      Self->Returned.push_back(static_cast<int>(Header - Self->Headers));
      const std::thread::id Thread = std::this_thread::get_id();
      if (Thread != Self->Device.HandBackThread() && Thread != Self->ResettingThread) Self->WrongThread = true;
    }
    Self->Changed.notify_all();
    if (Self->Requeue) Self->Device.Write(Device, *Header);
  }

  bool WaitForReturned(size_t Count) {
    std::unique_lock<std::mutex> Guard(Lock);
    return Changed.wait_for(Guard, std::chrono::seconds(30), [&] { return Returned.size() >= Count; });
  }
};

}  // namespace

// Buffers come back in the order they were queued, on the device's own
// thread (never inside the system's callback, which may not call wave
// functions), and are queued again from there; a reset hands its buffers
// back itself. After reset, unpreparing and close, the hand-back thread is
// gone: nothing is handed back any more.
TEST(Win32WaveDevice, HandsBuffersBackInOrderOnItsOwnThreadUntilClosed) {
  TRecorder Recorder;
  ASSERT_EQ(Recorder.Device.Open(Recorder.Handle, TWaveOut::StreamFormat(), TRecorder::Callback,
                                 reinterpret_cast<uintptr_t>(&Recorder)),
            WaveNoError);
  ASSERT_NE(Recorder.Handle, 0u);
  EXPECT_NE(Recorder.Device.HandBackThread(), std::thread::id());
  for (int I = 0; I < Buffers; ++I) {
    TWaveHeader& Header = Recorder.Headers[I];
    Header.Data = reinterpret_cast<uint8_t*>(Recorder.Data[I]);
    Header.BufferLength = Samples * sizeof(int16_t);
    ASSERT_EQ(Recorder.Device.PrepareHeader(Recorder.Handle, Header), WaveNoError);
    ASSERT_EQ(Recorder.Device.Write(Recorder.Handle, Header), WaveNoError);
  }
  EXPECT_EQ(Recorder.Device.Write(Recorder.Handle, Recorder.Headers[Buffers - 1]), WaveStillPlaying);
  ASSERT_TRUE(Recorder.WaitForReturned(3 * Buffers)) << "buffers did not come back";

  // The buffers the reset ends come back on the resetting thread, before
  // the reset returns; those the device finished a moment before may still
  // be on their way back from the hand-back thread, which the reset waits for.
  Recorder.Requeue = false;
  {
    std::lock_guard<std::mutex> Guard(Recorder.Lock);
    Recorder.ResettingThread = std::this_thread::get_id();
  }
  EXPECT_EQ(Recorder.Device.Reset(Recorder.Handle), WaveNoError);
  for (const TWaveHeader& Header : Recorder.Headers) EXPECT_FALSE(Header.Flags & WaveHeaderInQueue);
  for (TWaveHeader& Header : Recorder.Headers)
    EXPECT_EQ(Recorder.Device.UnprepareHeader(Recorder.Handle, Header), WaveNoError);
  EXPECT_EQ(Recorder.Device.Close(Recorder.Handle), WaveNoError);
  EXPECT_EQ(Recorder.Device.HandBackThread(), std::thread::id());
  EXPECT_EQ(Recorder.Closes, 1);
  EXPECT_EQ(Recorder.Device.Close(Recorder.Handle), WaveInvalidHandle);

  std::lock_guard<std::mutex> Guard(Recorder.Lock);
  EXPECT_FALSE(Recorder.WrongThread);
  for (size_t I = 0; I < Recorder.Returned.size(); ++I)
    ASSERT_EQ(Recorder.Returned[I], static_cast<int>(I % Buffers)) << "buffer " << I << " came back out of turn";
  for (const TWaveHeader& Header : Recorder.Headers)
    EXPECT_FALSE(Header.Flags & (WaveHeaderInQueue | WaveHeaderPrepared));
}

// A handle that is not the open device's is refused by every operation, and
// a second open while one stream runs is refused too.
TEST(Win32WaveDevice, RefusesForeignHandlesAndASecondOpen) {
  TRecorder Recorder;
  TWaveHeader Header{};
  EXPECT_EQ(Recorder.Device.PrepareHeader(1, Header), WaveInvalidHandle);
  EXPECT_EQ(Recorder.Device.Write(1, Header), WaveInvalidHandle);
  EXPECT_EQ(Recorder.Device.Reset(1), WaveInvalidHandle);
  EXPECT_EQ(Recorder.Device.Close(1), WaveInvalidHandle);
  ASSERT_EQ(Recorder.Device.Open(Recorder.Handle, TWaveOut::StreamFormat(), TRecorder::Callback,
                                 reinterpret_cast<uintptr_t>(&Recorder)),
            WaveNoError);
  TWaveHandle Second = 0;
  EXPECT_EQ(Recorder.Device.Open(Second, TWaveOut::StreamFormat(), TRecorder::Callback, 0), WaveAllocated);
  EXPECT_EQ(Second, 0u);
  EXPECT_EQ(Recorder.Device.Close(Recorder.Handle), WaveNoError);
}
