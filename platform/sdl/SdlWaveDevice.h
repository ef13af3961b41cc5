#pragma once
#include <SDL.h>

#include "audio/QueuedWaveDevice.h"

// The wave device on SDL's audio: SDL pulls sound from its own thread, and
// each pull takes the head of the queued buffers, copies it out and hands the
// buffer back through the callback. Nothing queued plays as silence.
class TSdlWaveDevice : public TQueuedWaveDevice {
public:
  ~TSdlWaveDevice() override;

protected:
  int StartDevice(const TWaveFormat& Format) override;
  void StopDevice() override;

private:
  static void SDLCALL Pull(void* Self, Uint8* Stream, int Length);

  SDL_AudioDeviceID FDevice = 0;
  // SDL's audio stays up from the first start until SDL_Quit: letting it go
  // waits for its device watcher, about 100 ms, which after a failed open
  // would hold up the game's first frame.
  bool FAudioUp = false;
};
