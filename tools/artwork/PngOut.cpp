#include "tools/artwork/PngOut.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The picture as libpng's simplified writer takes it: rows of red, green and
// blue bytes, with the opacity byte after them when there is one.
std::vector<uint8_t> PackSamples(const TBitmap& Picture, const std::vector<uint8_t>& Alpha) {
  const bool Opaque = Alpha.empty();
  std::vector<uint8_t> Samples;
  Samples.reserve(Picture.Pixels.size() * (Opaque ? 3 : 4));
  // The bitmap's words are X8R8G8B8.
  for (size_t I = 0; I < Picture.Pixels.size(); ++I) {
    const uint32_t Pixel = Picture.Pixels[I];
    Samples.push_back(static_cast<uint8_t>(Pixel >> 16));
    Samples.push_back(static_cast<uint8_t>(Pixel >> 8));
    Samples.push_back(static_cast<uint8_t>(Pixel));
    if (!Opaque) Samples.push_back(Alpha[I]);
  }
  return Samples;
}

// Encodes into memory, so that the file is written by writes whose every
// result is checked.
std::string EncodePng(const TBitmap& Picture, const std::vector<uint8_t>& Alpha, std::vector<uint8_t>& Bytes) {
  png_image Image{};
  Image.version = PNG_IMAGE_VERSION;
  Image.width = static_cast<png_uint_32>(Picture.Width);
  Image.height = static_cast<png_uint_32>(Picture.Height);
  Image.format = Alpha.empty() ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  const std::vector<uint8_t> Samples = PackSamples(Picture, Alpha);
  png_alloc_size_t Size = PNG_IMAGE_PNG_SIZE_MAX(Image);
  Bytes.resize(Size);
  const bool Encoded = png_image_write_to_memory(&Image, Bytes.data(), &Size, 0, Samples.data(), 0, nullptr) != 0;
  const std::string Problem = Encoded ? "" : Image.message;
  png_image_free(&Image);
  Bytes.resize(Encoded ? Size : 0);
  return Problem;
}

}  // namespace

std::string TPngFile::Open(const std::string& File) {
  FFile.reset(std::fopen(File.c_str(), "wb"));
  return FFile ? "" : std::strerror(errno);
}

std::string TPngFile::Write(const TBitmap& Picture, const std::vector<uint8_t>& Alpha) {
  if (!FFile) return "the file is not open";
  if (!Alpha.empty() && Alpha.size() != Picture.Pixels.size()) return "the opacity does not match the picture";
  std::vector<uint8_t> Bytes;
  if (std::string Problem = EncodePng(Picture, Alpha, Bytes); !Problem.empty()) return Problem;
  std::FILE* Out = FFile.release();
  const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), Out) == Bytes.size() && std::fflush(Out) == 0;
  const int WriteError = errno;
  const bool Closed = std::fclose(Out) == 0;
  if (!Written) return std::strerror(WriteError);
  if (!Closed) return std::strerror(errno);
  return {};
}

std::string WritePng(const TBitmap& Picture, const std::vector<uint8_t>& Alpha, const std::string& File) {
  TPngFile Out;
  if (std::string Problem = Out.Open(File); !Problem.empty()) return Problem;
  return Out.Write(Picture, Alpha);
}
