// The splash picture as the Linux program takes it: the size and header
// limits, then the decoder, then the composition of the splash's client area.
// Any bytes either stop at a limit, fail to decode, or decode to a picture of
// the size its header gives that is composed without a fault.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "app/PictureLimits.h"
#include "app/uSplash.h"
#include "platform/sdl/PngDecoder.h"
#include "platform/shared/SplashComposition.h"

namespace {

// Shows nothing: the composition's own work is what is tried.
class TNoSurface : public TSplashComposition::TSurface {
public:
  void ShowPictureLayer(const TBitmap&) override {}
  void DrawLabel(const TSplashLabel&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::span<const uint8_t> Encoded(Data, Size);
  if (Size > MaxPictureFileBytes || !IsPictureWithinLimits(Encoded)) return 0;
  TBitmap Picture;
  if (!DecodePng(Encoded, Picture)) {
    if (!Picture.Pixels.empty()) std::abort();  // a failed decoding leaves nothing to show
    return 0;
  }
  // The limits read the header the decoder reads: a picture of another size
  // would have passed them unchecked.
  const std::optional<TPictureSize> Header = PngSizeOf(Encoded);
  if (static_cast<uint32_t>(Picture.Width) != Header->Width || static_cast<uint32_t>(Picture.Height) != Header->Height)
    std::abort();
  TNoSurface Surface;
  TSplashComposition Composition(TSplashForm::ClientWidth, TSplashForm::ClientHeight, Surface);
  Composition.SetPicture(Picture);
  return 0;
}
