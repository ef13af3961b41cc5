#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// What the splash is willing to read and decode, checked before anything is
// allocated for it: a picture file above a sane size, or a picture larger
// than 8192 x 8192 by its header, is not even handed to the decoder.
constexpr size_t MaxPictureFileBytes = size_t{64} << 20;
constexpr uint32_t MaxPictureSide = 8192;

struct TPictureSize {
  uint32_t Width = 0;
  uint32_t Height = 0;
};

// The size a PNG's header chunk (IHDR) gives; none when the bytes do not
// begin with the PNG signature and that chunk.
std::optional<TPictureSize> PngSizeOf(std::span<const uint8_t> Encoded);

// True for a PNG whose header gives a size within MaxPictureSide on each side.
bool IsPictureWithinLimits(std::span<const uint8_t> Encoded);

// The whole file when it is a regular file of at most Limit bytes; none when
// it cannot be read, is something else (a folder, a FIFO, a device) or holds
// more, which is found out without reading the rest and without waiting.
std::optional<std::vector<uint8_t>> ReadFileOfAtMost(const std::filesystem::path& File, size_t Limit);
