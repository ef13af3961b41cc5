#include "tools/artwork/PngOut.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct TSurfaceFree {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};
using TSurface = std::unique_ptr<SDL_Surface, TSurfaceFree>;

struct TStreamFree {
  void operator()(SDL_RWops* Stream) const { SDL_FreeRW(Stream); }
};

// A write-only stream that appends to a byte vector, so that the encoder's
// output reaches the file through writes whose every result is checked.
size_t AppendBytes(SDL_RWops* Stream, const void* Data, size_t Size, size_t Count) {
  auto& Bytes = *static_cast<std::vector<uint8_t>*>(Stream->hidden.unknown.data1);
  const auto* First = static_cast<const uint8_t*>(Data);
  Bytes.insert(Bytes.end(), First, First + Size * Count);
  return Count;
}

std::string EncodePng(SDL_Surface* Picture, std::vector<uint8_t>& Bytes) {
  const std::unique_ptr<SDL_RWops, TStreamFree> Stream(SDL_AllocRW());
  if (!Stream) return SDL_GetError();
  Stream->type = SDL_RWOPS_UNKNOWN;
  Stream->write = AppendBytes;
  Stream->hidden.unknown.data1 = &Bytes;
  if (IMG_SavePNG_RW(Picture, Stream.get(), 0) != 0) return SDL_GetError();
  return {};
}

std::string WriteWholeFile(const std::vector<uint8_t>& Bytes, const std::string& File) {
  std::FILE* Out = std::fopen(File.c_str(), "wb");
  if (!Out) return std::strerror(errno);
  const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), Out) == Bytes.size() && std::fflush(Out) == 0;
  const int WriteError = errno;
  const bool Closed = std::fclose(Out) == 0;
  if (!Written) return std::strerror(WriteError);
  if (!Closed) return std::strerror(errno);
  return {};
}

}  // namespace

std::string WritePng(const TBitmap& Picture, const std::vector<uint8_t>& Alpha, const std::string& File) {
  const bool Opaque = Alpha.empty();
  if (!Opaque && Alpha.size() != Picture.Pixels.size()) return "the opacity does not match the picture";
  TSurface Out(SDL_CreateRGBSurfaceWithFormat(0, Picture.Width, Picture.Height, 32,
                                              Opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
  if (!Out) return SDL_GetError();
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
  if (!Packed) return SDL_GetError();
  std::vector<uint8_t> Bytes;
  if (std::string Problem = EncodePng(Packed.get(), Bytes); !Problem.empty()) return Problem;
  return WriteWholeFile(Bytes, File);
}
