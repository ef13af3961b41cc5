// gravliths-same-numbers: plays a fixed game headless from a fixed seed and
// prints, frame by frame, a digest of the synthesizer's next block and, every
// tenth frame, of the back buffer. Built natively and for WebAssembly, the
// two print the same lines when the browser's game is the desktop's, bit for
// bit.
#include <cstdint>
#include <cstdio>
#include <span>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Unit1.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr uint64_t Seed = 5;
constexpr int Frames = 900;
constexpr double Dt = 1.0 / 60.0;
constexpr int PictureEvery = 10;

// FNV-1a over 32-bit words.
template <typename T>
uint64_t Digest(std::span<const T> Words) {
  uint64_t Hash = 14695981039346656037ull;
  for (const T Word : Words) {
    Hash ^= static_cast<uint32_t>(Word);
    Hash *= 1099511628211ull;
  }
  return Hash;
}

// The keys held in a frame: a game started, then turning, thrusting and
// firing in turns, so that shots, explosions, the saucer and every voice
// come into play.
void HoldKeys(THeadlessPlatform& Platform, int Frame) {
  Platform.ReleaseAllKeys();
  if (Frame >= 10 && Frame < 14) Platform.SetKey(vkReturn, true);
  if (Frame < 20) return;
  if (Frame % 120 < 50) Platform.SetKey(vkUp, true);
  if (Frame % 90 >= 60) Platform.SetKey(vkLeft, true);
  if (Frame % 8 < 4) Platform.SetKey(vkSpace, true);
  if (Frame % 300 == 299) Platform.SetKey(vkH, true);
}

}  // namespace

int main() {
  THeadlessPlatform Platform;
  TApplication Application(Platform);
  TForm1 Form(Platform, Application, Platform.CreateMainWindow(), MainWindowCaption(), Seed);
  Form.FormCreate();
  Form.Window().Show();
  int16_t Block[512];
  for (int Frame = 0; Frame < Frames; ++Frame) {
    HoldKeys(Platform, Frame);
    Form.RunFrame(Dt);
    Form.FSynth.FillAudioBuffer(Block, 512);
    std::printf("%d sound %016llx", Frame, static_cast<unsigned long long>(Digest(std::span<const int16_t>(Block))));
    if (Frame % PictureEvery == 0)
      std::printf(" picture %016llx",
                  static_cast<unsigned long long>(Digest(std::span<const uint32_t>(Form.FBackBuffer->Pixels))));
    std::printf(" score %lld\n", static_cast<long long>(Form.FWorld.FScore));
  }
  return 0;
}
