#include "app/PictureLimits.h"

#include <algorithm>
#include <fstream>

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
  std::error_code Error;
  const uintmax_t Size = std::filesystem::file_size(File, Error);
  if (Error || Size > Limit) return std::nullopt;
  std::ifstream Stream(File, std::ios::binary);
  std::vector<uint8_t> Bytes(static_cast<size_t>(Size));
  Stream.read(reinterpret_cast<char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
  // A file that has shrunk or grown since its size was taken is not the file that was measured.
  if (!Stream || Stream.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  return Bytes;
}
