#include "app/PictureLimits.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t HeaderChunk[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};  // length 13, then the type
constexpr size_t WidthAt = sizeof PngSignature + sizeof HeaderChunk;
constexpr size_t HeightAt = WidthAt + 4;

uint32_t BigEndianWord(std::span<const uint8_t> Bytes, size_t At) {
  return static_cast<uint32_t>(Bytes[At]) << 24 | static_cast<uint32_t>(Bytes[At + 1]) << 16 |
         static_cast<uint32_t>(Bytes[At + 2]) << 8 | static_cast<uint32_t>(Bytes[At + 3]);
}

bool StartsWith(std::span<const uint8_t> Bytes, size_t At, std::span<const uint8_t> Expected) {
  return Bytes.size() >= At + Expected.size() && std::equal(Expected.begin(), Expected.end(), Bytes.begin() + At);
}

// Closes the file it holds when it goes.
struct TOpenFile {
  int Descriptor;
  ~TOpenFile() { close(Descriptor); }
};

}  // namespace

std::optional<TPictureSize> PngSizeOf(std::span<const uint8_t> Encoded) {
  if (Encoded.size() < HeightAt + 4 || !StartsWith(Encoded, 0, PngSignature) ||
      !StartsWith(Encoded, sizeof PngSignature, HeaderChunk))
    return std::nullopt;
  return TPictureSize{BigEndianWord(Encoded, WidthAt), BigEndianWord(Encoded, HeightAt)};
}

bool IsPictureWithinLimits(std::span<const uint8_t> Encoded) {
  const std::optional<TPictureSize> Size = PngSizeOf(Encoded);
  return Size && Size->Width <= MaxPictureSide && Size->Height <= MaxPictureSide;
}

std::optional<std::vector<uint8_t>> ReadFileOfAtMost(const std::filesystem::path& File, size_t Limit) {
  // Opened first, without waiting, and then asked what it is: a FIFO put in
  // the file's place between a check and an open would hold the open for ever.
#ifdef _WIN32
  const int Descriptor = _wopen(File.c_str(), _O_RDONLY | _O_BINARY);
#else
  const int Descriptor = open(File.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
  if (Descriptor < 0) return std::nullopt;
  const TOpenFile Open{Descriptor};
  struct stat Info {};
  if (fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_size < 0 ||
      static_cast<uintmax_t>(Info.st_size) > Limit)
    return std::nullopt;
  std::vector<uint8_t> Bytes(static_cast<size_t>(Info.st_size));
  size_t Done = 0;
  while (Done < Bytes.size()) {
    const auto Got = read(Descriptor, Bytes.data() + Done, static_cast<unsigned>(Bytes.size() - Done));
    if (Got < 0 && errno == EINTR) continue;
    if (Got <= 0) return std::nullopt;  // unreadable, or shrunk since it was measured
    Done += static_cast<size_t>(Got);
  }
  // A file that has grown since its size was taken is not the file that was measured.
  uint8_t Beyond = 0;
  if (read(Descriptor, &Beyond, 1) != 0) return std::nullopt;
  return Bytes;
}
