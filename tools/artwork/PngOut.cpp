#include "tools/artwork/PngOut.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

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
  std::string Problem = Encoded ? "" : Image.message;
  png_image_free(&Image);
  Bytes.resize(Encoded ? Size : 0);
  return Problem;
}

// What a plain file held goes just before the picture is written; a device
// or a pipe has nothing to empty.
bool EmptyIfPlainFile(std::FILE* Out) {
  struct stat Status {};
  if (fstat(fileno(Out), &Status) != 0) return false;
  return !S_ISREG(Status.st_mode) || ftruncate(fileno(Out), 0) == 0;
}

}  // namespace

TPngFile::~TPngFile() {
  FFile.reset();
  if (!FMadeHere.empty()) std::remove(FMadeHere.c_str());
}

std::string TPngFile::Open(const std::string& File) {
  constexpr mode_t Permissions = 0666;  // narrowed by the umask, as for any new file
  bool Made = true;
  int Descriptor = open(File.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Permissions);
  if (Descriptor < 0 && errno == EEXIST) {
    Made = false;
    Descriptor = open(File.c_str(), O_WRONLY | O_CLOEXEC);
  }
  if (Descriptor < 0) return std::strerror(errno);
  FFile.reset(fdopen(Descriptor, "wb"));  // "wb" on a descriptor empties nothing
  if (!FFile) {
    const int Error = errno;
    close(Descriptor);
    if (Made) std::remove(File.c_str());
    return std::strerror(Error);
  }
  if (Made) FMadeHere = File;
  return {};
}

bool TPngFile::Is(std::FILE* Other) const {
  struct stat Mine {};
  struct stat Theirs {};
  return FFile && Other && fstat(fileno(FFile.get()), &Mine) == 0 && fstat(fileno(Other), &Theirs) == 0 &&
         Mine.st_dev == Theirs.st_dev && Mine.st_ino == Theirs.st_ino;
}

std::string TPngFile::Write(const TBitmap& Picture, const std::vector<uint8_t>& Alpha) {
  if (!FFile) return "the file is not open";
  if (!Alpha.empty() && Alpha.size() != Picture.Pixels.size()) return "the opacity does not match the picture";
  std::vector<uint8_t> Bytes;
  if (std::string Problem = EncodePng(Picture, Alpha, Bytes); !Problem.empty()) return Problem;
  std::FILE* Out = FFile.release();
  FMadeHere.clear();
  const bool Written =
      EmptyIfPlainFile(Out) && std::fwrite(Bytes.data(), 1, Bytes.size(), Out) == Bytes.size() && std::fflush(Out) == 0;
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
