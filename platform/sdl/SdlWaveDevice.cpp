#include "platform/sdl/SdlWaveDevice.h"

#include <alsa/asoundlib.h>

namespace {

// SDL's own buffer: as long as one buffer of the game's stream.
constexpr Uint16 DeviceBufferSamples = 512;

// ALSA, below SDL, writes lines of its own to the standard error stream when
// there is no sound card; the game then runs silent and says nothing. This
// handler takes ALSA's reports, and only those.
void IgnoreAlsaReport(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

TSdlWaveDevice::~TSdlWaveDevice() {
  if (FDevice != 0) Stop();
}

int TSdlWaveDevice::Start(const TWaveFormat& Format) {
  snd_lib_error_set_handler(IgnoreAlsaReport);
  if (!FAudioUp) FAudioUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!FAudioUp) return WaveNoDevice;
  SDL_AudioSpec Wanted{};
  Wanted.freq = static_cast<int>(Format.SamplesPerSec);
  Wanted.format = AUDIO_S16LSB;
  Wanted.channels = static_cast<Uint8>(Format.Channels);
  Wanted.samples = DeviceBufferSamples;
  Wanted.callback = &TSdlWaveDevice::Pull;
  Wanted.userdata = this;
  SDL_AudioSpec Obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  FDevice = SDL_OpenAudioDevice(nullptr, 0, &Wanted, &Obtained, 0);
  if (FDevice == 0) return WaveNoDevice;
  SDL_PauseAudioDevice(FDevice, 0);
  return WaveNoError;
}

void TSdlWaveDevice::Stop() {
  SDL_CloseAudioDevice(FDevice);  // waits for SDL's thread to finish
  FDevice = 0;
}

void SDLCALL TSdlWaveDevice::Pull(void* Self, Uint8* Stream, int Length) {
  static_cast<TSdlWaveDevice*>(Self)->FQueue.Play(Stream, static_cast<size_t>(Length));
}
