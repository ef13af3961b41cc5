#include "tools/artwork/PngOut.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace {

struct TSurfaceFree {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};
using TSurface = std::unique_ptr<SDL_Surface, TSurfaceFree>;

}  // namespace

bool WritePng(const TBitmap& Picture, const std::vector<uint8_t>& Alpha, const std::string& File) {
  const bool Opaque = Alpha.empty();
  if (!Opaque && Alpha.size() != Picture.Pixels.size()) return false;
  TSurface Out(SDL_CreateRGBSurfaceWithFormat(0, Picture.Width, Picture.Height, 32,
                                              Opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
  if (!Out) return false;
  // The bitmap's words are X8R8G8B8; the opacity goes into the top byte.
  for (int Y = 0; Y < Picture.Height; ++Y) {
    auto* Row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Out->pixels) + static_cast<size_t>(Y) * Out->pitch);
    for (int X = 0; X < Picture.Width; ++X) {
      const size_t I = static_cast<size_t>(Y) * static_cast<size_t>(Picture.Width) + static_cast<size_t>(X);
      Row[X] = (Picture.Pixels[I] & 0xFFFFFF) | (Opaque ? 0u : static_cast<uint32_t>(Alpha[I]) << 24);
    }
  }
  // Three bytes a pixel for the opaque picture, four with opacity.
  TSurface Packed(SDL_ConvertSurfaceFormat(Out.get(), Opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32, 0));
  return Packed && IMG_SavePNG(Packed.get(), File.c_str()) == 0;
}
