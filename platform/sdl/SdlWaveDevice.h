#pragma once
#include <SDL.h>

#include "platform/shared/WaveQueue.h"

// The wave device on SDL's audio: SDL pulls sound from its own thread, and
// each pull plays from the head of the wave queue, whose finished buffers go
// back through the stream's callback. Nothing queued plays as silence.
class TSdlWaveDevice : private TWaveOutput {
public:
  TSdlWaveDevice() = default;
  ~TSdlWaveDevice();
  TSdlWaveDevice(const TSdlWaveDevice&) = delete;
  TSdlWaveDevice& operator=(const TSdlWaveDevice&) = delete;

  // The wave device the program writes to.
  TWaveDevice& Queue() { return FQueue; }

private:
  int Start(const TWaveFormat& Format) override;
  void Stop() override;
  static void SDLCALL Pull(void* Self, Uint8* Stream, int Length);

  TWaveQueue FQueue{*this};
  SDL_AudioDeviceID FDevice = 0;
  // SDL's audio stays up from the first start until SDL_Quit: letting it go
  // waits for its device watcher, about 100 ms, which after a failed open
  // would hold up the game's first frame.
  bool FAudioUp = false;
};
