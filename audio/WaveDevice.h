#pragma once
#include <cstdint>

// The wave output device: a queue of sample buffers that the device plays one
// after another and hands back, one by one, through a callback. A stream of
// circulating buffers written against it works the same over winmm's own
// queue, over a system that pulls sound from a thread of its own (SDL's
// audio, the browser's audio worklet: the backends' shared wave queue), or
// over a fake device.

// Identifies an open device; 0 is never a valid handle.
using TWaveHandle = uintptr_t;

constexpr uint16_t WaveFormatPcm = 1;

// The stream's format: linear PCM, interleaved little-endian samples.
struct TWaveFormat {
  uint16_t FormatTag = 0;
  uint16_t Channels = 0;
  uint32_t SamplesPerSec = 0;
  uint32_t AvgBytesPerSec = 0;
  uint16_t BlockAlign = 0;
  uint16_t BitsPerSample = 0;
  uint16_t ExtraSize = 0;
};

// Flags of a header, kept by the device.
constexpr uint32_t WaveHeaderPrepared = 1;
constexpr uint32_t WaveHeaderInQueue = 2;
constexpr uint32_t WaveHeaderDone = 4;

// Describes one buffer. The program sets Data and BufferLength (bytes)
// before preparing it; the device owns Flags.
struct TWaveHeader {
  uint8_t* Data = nullptr;
  uint32_t BufferLength = 0;
  uint32_t Flags = 0;
};

// Results of the device operations.
enum TWaveResult : int {
  WaveNoError = 0,
  WaveNoDevice = 2,       // no device could be opened
  WaveAllocated = 4,      // the device is already open
  WaveInvalidHandle = 5,  // the handle is not the open device's
  WaveBadFormat = 32,     // the device cannot play this format
  WaveStillPlaying = 33,  // the header is still queued
  WaveUnprepared = 34,    // the header was not prepared
  WaveQueueFull = 35,     // more buffers queued than the device can hold
};

// Notifications delivered to the callback.
constexpr uint32_t WaveOpenMessage = 955;   // the device has been opened
constexpr uint32_t WaveCloseMessage = 956;  // the device is being closed
constexpr uint32_t WaveDoneMessage = 957;   // Param1: the TWaveHeader* just finished

// Called with the device's handle, the notification, the instance given at
// open time and the notification's two parameters. A played buffer is handed
// back on the device's own thread, and the callback may queue buffers from
// there; the buffers that Reset hands back, and the open and close messages,
// come on the thread making that call, before it returns.
using TWaveCallback = void (*)(TWaveHandle Device, uint32_t Message, uintptr_t Instance, uintptr_t Param1,
                               uintptr_t Param2);

class TWaveDevice {
public:
  virtual ~TWaveDevice() = default;

  // Opens the default output for Format; on WaveNoError Handle holds the
  // device, otherwise it is left alone and nothing has been started.
  virtual int Open(TWaveHandle& Handle, const TWaveFormat& Format, TWaveCallback Callback, uintptr_t Instance) = 0;
  // Makes a header ready to be queued; once per header.
  virtual int PrepareHeader(TWaveHandle Device, TWaveHeader& Header) = 0;
  // Appends a prepared buffer to the play queue, behind those already queued.
  virtual int Write(TWaveHandle Device, TWaveHeader& Header) = 0;
  // Stops playback and hands every queued buffer back as done.
  virtual int Reset(TWaveHandle Device) = 0;
  // Undoes the preparation of a header that is not queued.
  virtual int UnprepareHeader(TWaveHandle Device, TWaveHeader& Header) = 0;
  // Releases the device; no callback runs once it has returned.
  virtual int Close(TWaveHandle Device) = 0;
};
