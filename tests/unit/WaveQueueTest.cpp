/*
 * Drives a TWaveQueue directly, with a fake output in place of a device and the test itself
 * calling Play to use up bytes. Headers go in through PrepareHeader and Write and come back
 * through the callback with WaveDoneMessage. The checks compare result codes, header flags and the
 * recorded order of callbacks. Open has to come first, because the handle it gives is what the
 * later calls are checked against.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "audio/WaveOut.h"
#include "platform/shared/WaveQueue.h"

namespace {

// An output that plays nothing of its own: the test calls Play in its place.
struct TFakeOutput : TWaveOutput {
  // The test picks the result, so one fake serves as a working and as a failing output. A failed
  // start is counted too.
  int Start(const TWaveFormat&) override {
    ++Starts;
    return StartResult;
  }
  void Stop() override { ++Stops; }
  int StartResult = WaveNoError;
  int Starts = 0;
  int Stops = 0;
};

// What the callback was told, in order: the message and the header.
struct TCallbackRecord {
  std::vector<uint32_t> Messages;
  std::vector<const TWaveHeader*> Headers;
};

// Instance is the address given to Open, here that of a TCallbackRecord, which must live as long
// as the queue may call back. Param1 is the header's address for a finished buffer and zero for
// the open and close messages, recorded as nullptr.
void Record(TWaveHandle, uint32_t Message, uintptr_t Instance, uintptr_t Param1, uintptr_t) {
  auto& Calls = *reinterpret_cast<TCallbackRecord*>(Instance);
  Calls.Messages.push_back(Message);
  Calls.Headers.push_back(reinterpret_cast<const TWaveHeader*>(Param1));
}

// The members are built before the constructor's body runs, so Calls is ready when Open sends its
// message. The queue keeps the address of Calls, so this object must stay where it was created.
struct TOpenQueue {
  TOpenQueue() { EXPECT_EQ(Queue.Open(Handle, TWaveOut::StreamFormat(), Record, Instance()), WaveNoError); }
  uintptr_t Instance() { return reinterpret_cast<uintptr_t>(&Calls); }
  // The prepared state travels in the header's own fields, so the returned copy can be written.
  // After Write the queue refers to the header by address, and from then on it must not move.
  TWaveHeader Prepared(uint8_t* Data, uint32_t Length) {
    TWaveHeader Header;
    Header.Data = Data;
    Header.BufferLength = Length;
    EXPECT_EQ(Queue.PrepareHeader(Handle, Header), WaveNoError);
    return Header;
  }

  // Declared before Queue, which is constructed from it.
  TFakeOutput Output;
  TWaveQueue Queue{Output};
  TCallbackRecord Calls;
  TWaveHandle Handle = 0;
};

}  // namespace

// Formats other than 16-bit PCM in one or two channels with consistent
// sizes are refused before the output is started.
TEST(WaveQueue, OpensOnlyPlayableFormatsAndOnlyOnce) {
  struct TCase {
    const char* Name;
    void (*Change)(TWaveFormat&);
    int Result;
  };
  // 16-bit samples take 2 bytes, so stereo needs a block of 2 * 2 = 4 bytes and twice the mono
  // byte rate. Three channels get a matching block of 3 * 2 = 6 bytes and a matching rate, which
  // leaves the channel count as the only ground for refusal. The last two cases break one derived
  // size each.
  const TCase Cases[] = {
      {"the stream's own", [](TWaveFormat&) {}, WaveNoError},
      {"stereo", [](TWaveFormat& F) { F.Channels = 2, F.BlockAlign = 4, F.AvgBytesPerSec *= 2; }, WaveNoError},
      {"not PCM", [](TWaveFormat& F) { F.FormatTag = 3; }, WaveBadFormat},
      {"8 bits", [](TWaveFormat& F) { F.BitsPerSample = 8; }, WaveBadFormat},
      {"three channels", [](TWaveFormat& F) { F.Channels = 3, F.BlockAlign = 6, F.AvgBytesPerSec *= 3; },
       WaveBadFormat},
      {"no channel", [](TWaveFormat& F) { F.Channels = 0, F.BlockAlign = 0, F.AvgBytesPerSec = 0; }, WaveBadFormat},
      {"no rate", [](TWaveFormat& F) { F.SamplesPerSec = 0, F.AvgBytesPerSec = 0; }, WaveBadFormat},
      {"a block of another size", [](TWaveFormat& F) { F.BlockAlign = 4; }, WaveBadFormat},
      {"a byte rate of another size", [](TWaveFormat& F) { F.AvgBytesPerSec += 1; }, WaveBadFormat},
  };
  for (const TCase& Case : Cases) {
    TFakeOutput Output;
    TWaveQueue Queue(Output);
    TWaveFormat Format = TWaveOut::StreamFormat();
    Case.Change(Format);
    TWaveHandle Handle = 0;
    // A null callback is accepted: the playable formats open without one.
    EXPECT_EQ(Queue.Open(Handle, Format, nullptr, 0), Case.Result) << Case.Name;
    EXPECT_EQ(Output.Starts, Case.Result == WaveNoError ? 1 : 0) << Case.Name;
    EXPECT_EQ(Handle != 0, Case.Result == WaveNoError) << Case.Name;
    if (Case.Result != WaveNoError) continue;
    // A second Open must fail without writing a handle, or a caller could take the refused stream
    // for its own.
    TWaveHandle Second = 0;
    EXPECT_EQ(Queue.Open(Second, Format, nullptr, 0), WaveAllocated) << Case.Name;
    EXPECT_EQ(Second, 0u) << Case.Name;
  }
}

// An output that cannot start leaves the queue closed and ready to try again.
TEST(WaveQueue, AFailedStartLeavesItClosed) {
  TFakeOutput Output;
  Output.StartResult = WaveNoDevice;
  TWaveQueue Queue(Output);
  TWaveHandle Handle = 0;
  EXPECT_EQ(Queue.Open(Handle, TWaveOut::StreamFormat(), nullptr, 0), WaveNoDevice);
  EXPECT_EQ(Handle, 0u);
  // The same queue is used again on purpose: had the failed start left it open, this Open would
  // give WaveAllocated.
  Output.StartResult = WaveNoError;
  EXPECT_EQ(Queue.Open(Handle, TWaveOut::StreamFormat(), nullptr, 0), WaveNoError);
  EXPECT_NE(Handle, 0u);
}

// The refusals of an open queue, each with the result the stream would get.
TEST(WaveQueue, RefusesForeignHandlesAndHeadersInTheWrongState) {
  TOpenQueue Open;
  TWaveQueue& Queue = Open.Queue;
  uint8_t Bytes[4] = {};
  TWaveHeader Header = Open.Prepared(Bytes, sizeof Bytes);
  // Zero is the value of a handle never opened, and one past the real handle is a near miss. The
  // header is properly prepared, so the handle alone can cause the refusals.
  for (TWaveHandle Foreign : {TWaveHandle{0}, Open.Handle + 1}) {
    EXPECT_EQ(Queue.PrepareHeader(Foreign, Header), WaveInvalidHandle) << Foreign;
    EXPECT_EQ(Queue.Write(Foreign, Header), WaveInvalidHandle) << Foreign;
    EXPECT_EQ(Queue.Reset(Foreign), WaveInvalidHandle) << Foreign;
    EXPECT_EQ(Queue.UnprepareHeader(Foreign, Header), WaveInvalidHandle) << Foreign;
    EXPECT_EQ(Queue.Close(Foreign), WaveInvalidHandle) << Foreign;
  }
  TWaveHeader Unprepared;
  EXPECT_EQ(Queue.Write(Open.Handle, Unprepared), WaveUnprepared);
  ASSERT_EQ(Queue.Write(Open.Handle, Header), WaveNoError);
  // Once queued, a header can be neither queued twice nor unprepared, and the queue cannot be
  // closed under it.
  EXPECT_EQ(Queue.Write(Open.Handle, Header), WaveStillPlaying);
  EXPECT_EQ(Queue.UnprepareHeader(Open.Handle, Header), WaveStillPlaying);
  EXPECT_EQ(Queue.Close(Open.Handle), WaveStillPlaying);
  EXPECT_EQ(Open.Output.Stops, 0);

  // One header is queued already, so the loop adds Capacity - 1 and fills the queue exactly; the
  // last element is the one too many. The vector gets its full size first because growing it would
  // move headers that are already queued.
  std::vector<TWaveHeader> More(TWaveQueue::Capacity);
  for (size_t I = 0; I + 1 < More.size(); ++I) {
    More[I] = Open.Prepared(Bytes, sizeof Bytes);
    ASSERT_EQ(Queue.Write(Open.Handle, More[I]), WaveNoError) << I;
  }
  More.back() = Open.Prepared(Bytes, sizeof Bytes);
  EXPECT_EQ(Queue.Write(Open.Handle, More.back()), WaveQueueFull);
}

// Play copies across buffers, hands each back as it is used up, plays
// silence where nothing is queued; Reset hands the rest back in order, and
// Close then stops the output after telling the stream.
TEST(WaveQueue, PlaysAcrossBuffersThenResetsAndCloses) {
  TOpenQueue Open;
  TWaveQueue& Queue = Open.Queue;
  uint8_t First[4] = {1, 2, 3, 4}, Second[4] = {5, 6, 7, 8}, Third[2] = {9, 10};
  TWaveHeader A = Open.Prepared(First, 4), B = Open.Prepared(Second, 4), C = Open.Prepared(Third, 2);
  for (TWaveHeader* Header : {&A, &B, &C}) ASSERT_EQ(Queue.Write(Open.Handle, *Header), WaveNoError);
  TWaveQueue::THeaders Queued;
  ASSERT_EQ(Queue.Queued(Queued), 3u);
  EXPECT_EQ(Queued[0], &A);
  EXPECT_EQ(Queue.Head(), &A);

  uint8_t Out[6];
  // Six bytes take all four of A and two of B. The result counts the buffers finished, so it is 1,
  // and B stays at the head with two bytes left.
  EXPECT_EQ(Queue.Play(Out, sizeof Out), 1);
  EXPECT_EQ(std::vector<uint8_t>(Out, Out + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(A.Flags & (WaveHeaderInQueue | WaveHeaderDone), WaveHeaderDone);
  EXPECT_EQ(Queue.Head(), &B);

  // B is handed back although half played, and C although untouched. Close needs this first, since
  // it refuses while anything is queued.
  EXPECT_EQ(Queue.Reset(Open.Handle), WaveNoError);
  EXPECT_EQ(Queue.Head(), nullptr);
  // Out still holds the earlier bytes, so the zeros show that Play writes silence rather than
  // leaving the memory alone.
  EXPECT_EQ(Queue.Play(Out, sizeof Out), 0);
  EXPECT_EQ(std::vector<uint8_t>(Out, Out + 6), std::vector<uint8_t>(6, 0));
  EXPECT_EQ(Queue.Close(Open.Handle), WaveNoError);
  EXPECT_EQ(Open.Output.Stops, 1);

  // The first done message comes from Play, the other two from Reset.
  EXPECT_EQ(Open.Calls.Messages, (std::vector<uint32_t>{WaveOpenMessage, WaveDoneMessage, WaveDoneMessage,
                                                        WaveDoneMessage, WaveCloseMessage}));
  EXPECT_EQ(Open.Calls.Headers, (std::vector<const TWaveHeader*>{nullptr, &A, &B, &C, nullptr}));
  for (TWaveHeader* Header : {&B, &C}) EXPECT_EQ(Header->Flags & (WaveHeaderInQueue | WaveHeaderDone), WaveHeaderDone);
}
