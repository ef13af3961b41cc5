#include "platform/sdl/PngDecoder.h"

#include <png.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <new>

// PNG_FORMAT_BGRA stores each pixel as the bytes B, G, R, A: on a
// little-endian machine that is the word 0xAARRGGBB.
static_assert(std::endian::native == std::endian::little);

namespace {

// Frees libpng's state on every path.
struct TImage {
  png_image Image{};
  TImage() { Image.version = PNG_IMAGE_VERSION; }
  ~TImage() { png_image_free(&Image); }
};

// The largest picture accepted: its words must fit a 32-bit signed size,
// as they had to when SDL_image decoded.
constexpr uint64_t MaxPictureBytes = std::numeric_limits<int32_t>::max();

}  // namespace

bool DecodePng(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  Picture.SetSize(0, 0);
  if (Encoded.empty()) return false;
  TImage Png;
  if (!png_image_begin_read_from_memory(&Png.Image, Encoded.data(), Encoded.size())) return false;
  Png.Image.format = PNG_FORMAT_BGRA;
  const uint64_t Bytes = static_cast<uint64_t>(Png.Image.width) * Png.Image.height * sizeof(uint32_t);
  if (Png.Image.width == 0 || Png.Image.height == 0 || Bytes > MaxPictureBytes) return false;
  try {
    Picture.SetSize(static_cast<int>(Png.Image.width), static_cast<int>(Png.Image.height));
  } catch (const std::bad_alloc&) {
    Picture = {};
    return false;
  }
  if (!png_image_finish_read(&Png.Image, nullptr, Picture.Pixels.data(), 0, nullptr)) {
    Picture.SetSize(0, 0);
    return false;
  }
  return true;
}
