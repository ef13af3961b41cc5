#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The committed pictures, and bytes made from them that are no picture, for
// the tests of picture loading and decoding.
namespace ResourcePictures {

using TBytes = std::vector<uint8_t>;

inline TBytes ReadResource(const std::string& Name) {
  const std::filesystem::path Folder = std::filesystem::path(__FILE__).parent_path() / "../../resources";
  std::ifstream Stream(Folder / Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
}

// 1672 x 941, RGB.
inline const TBytes& SplashPng() {
  static const TBytes Bytes = ReadResource("splash.png");
  return Bytes;
}

// A second, smaller valid picture: 128 x 128, RGBA.
inline const TBytes& IconPng() {
  static const TBytes Bytes = ReadResource("icons/128x128/gravliths.png");
  return Bytes;
}

inline TBytes Truncated(const TBytes& Bytes) { return TBytes(Bytes.begin(), Bytes.begin() + Bytes.size() / 2); }

inline TBytes NotAPicture() {
  const std::string Text = "this is no picture, only some text in a file called splash.png\n";
  return TBytes(Text.begin(), Text.end());
}

}  // namespace ResourcePictures
