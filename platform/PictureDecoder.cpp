/*
 * Turns a PNG held in memory into the bitmap's 32-bit words: SDL_image decodes it, SDL converts
 * the result to one pixel format, and the rows are copied out.
 */
#include "platform/PictureDecoder.h"

#include "platform/QuietStandardError.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace {

struct TSurfaceFree {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};
using TSurface = std::unique_ptr<SDL_Surface, TSurfaceFree>;

TSurface Decode(std::span<const uint8_t> Encoded) {
  SDL_RWops* Stream = SDL_RWFromConstMem(Encoded.data(), static_cast<int>(Encoded.size()));
  if (!Stream) return nullptr;
  TQuietStandardError Quiet;  // the PNG library reports damaged pictures itself
  TSurface Decoded(IMG_LoadPNG_RW(Stream));
  SDL_RWclose(Stream);
  if (!Decoded) return nullptr;
  // The bitmap's words are X8R8G8B8, which SDL calls RGB888.
  return TSurface(SDL_ConvertSurfaceFormat(Decoded.get(), SDL_PIXELFORMAT_RGB888, 0));
}

}  // namespace

bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  // Emptied first, so that each failing return below leaves an empty picture.
  Picture.SetSize(0, 0);
  // SDL takes the length as an int; a longer input would not survive the cast in Decode.
  if (Encoded.empty() || Encoded.size() > static_cast<size_t>(SDL_MAX_SINT32)) return false;
  const TSurface Words = Decode(Encoded);
  if (!Words || Words->w <= 0 || Words->h <= 0) return false;
  Picture.SetSize(Words->w, Words->h);
  // Row by row, because a surface's pitch may be larger than its width times four bytes.
  for (int Y = 0; Y < Words->h; ++Y)
    std::memcpy(Picture.Row(Y), static_cast<const uint8_t*>(Words->pixels) + static_cast<size_t>(Y) * Words->pitch,
                static_cast<size_t>(Words->w) * sizeof(uint32_t));
  return true;
}
