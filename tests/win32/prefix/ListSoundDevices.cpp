// Run once under Wine after the tests' prefix is made, before any test.
// The first program to list the sound devices in a prefix makes Wine
// record each device under a new identifier; test programs that start
// together in a prefix without them each record the default output under
// an identifier of their own, and all but one then cannot open it.
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>

int main() {
  const UINT Devices = waveOutGetNumDevs();
  if (Devices == 0) {
    std::fprintf(stderr, "ListSoundDevices: Wine finds no wave output device\n");
    return 1;
  }
  std::printf("%u wave output devices\n", Devices);
  return 0;
}
