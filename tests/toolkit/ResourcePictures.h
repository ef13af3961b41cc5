#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"

// The committed pictures, and bytes made from them that are no picture, for
// the tests of picture loading and decoding.
namespace ResourcePictures {

using TBytes = std::vector<uint8_t>;

inline TBytes ReadBytes(const std::filesystem::path& File) {
  std::ifstream Stream(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
}

inline TBytes ReadResource(const std::string& Name) {
  return ReadBytes(std::filesystem::path(GRAVLITHS_SOURCE_DIR) / "resources" / Name);
}

// The splash pictures of the fuzz corpus (tests/fuzz), by file name, in
// order: the seeds tests/fuzz/make_picture_seeds.py writes (small valid
// pictures of every colour type and bit depth, some interlaced, two at the
// side limit and one of a single pixel; three the splash refuses: cut short,
// damaged and too wide), and whatever scripts/fuzz.sh has since merged in
// for reaching new code.
inline std::vector<std::pair<std::string, TBytes>> CorpusPictures() {
  const std::filesystem::path Folder = std::filesystem::path(GRAVLITHS_SOURCE_DIR) / "tests/fuzz/corpus/splash-picture";
  std::vector<std::pair<std::string, TBytes>> Pictures;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    Pictures.emplace_back(Entry.path().filename().string(), ReadBytes(Entry.path()));
  std::sort(Pictures.begin(), Pictures.end());
  return Pictures;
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

// The bytes of a PNG whose header claims another size.
inline TBytes WithHeaderSize(TBytes Bytes, uint32_t Width, uint32_t Height) {
  for (int I = 0; I < 4; ++I) {
    Bytes[16 + I] = static_cast<uint8_t>(Width >> (24 - 8 * I));
    Bytes[20 + I] = static_cast<uint8_t>(Height >> (24 - 8 * I));
  }
  return Bytes;
}

inline TBytes NotAPicture() {
  const std::string Text = "this is no picture, only some text in a file called splash.png\n";
  return TBytes(Text.begin(), Text.end());
}

// What a decoder must make of the committed pictures and of bytes that are
// no whole picture: a picture of the size, or none.
struct TDecodeCase {
  const char* Name;
  TBytes Encoded;
  int Width, Height;
};

inline std::vector<TDecodeCase> DecodeCases() {
  const TBytes& Splash = SplashPng();
  const TBytes& Icon = IconPng();
  TBytes BadChecksum = Icon;
  BadChecksum[BadChecksum.size() / 2] ^= 0xFF;  // inside the picture data
  return {
      {"splash", Splash, 1672, 941},
      {"icon", Icon, 128, 128},
      {"truncated", Truncated(Splash), 0, 0},
      {"damaged data", BadChecksum, 0, 0},
      {"signature only", TBytes(Icon.begin(), Icon.begin() + 8), 0, 0},
      {"not a PNG", NotAPicture(), 0, 0},
      {"empty", TBytes{}, 0, 0},
  };
}

// Whole pictures decode at their size, with their opacity; anything else
// gives an empty picture, and nothing is printed either way.
inline void ExpectDecodesWholePicturesAndRejectsTheRestQuietly(TPlatform& Platform) {
  for (const TDecodeCase& Case : DecodeCases()) {
    SCOPED_TRACE(Case.Name);
    TBitmap Picture(3, 3);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool Decoded = Platform.DecodePicture(Case.Encoded, Picture);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Decoded, Case.Width > 0);
    EXPECT_EQ(Picture.Width, Case.Width);
    EXPECT_EQ(Picture.Height, Case.Height);
    EXPECT_EQ(Picture.Pixels.size(), static_cast<size_t>(Case.Width) * static_cast<size_t>(Case.Height));
  }
  // The opacity in the words' top byte: the splash picture has no
  // transparency, the icon transparent corners and an opaque middle.
  TBitmap Splash, Icon;
  ASSERT_TRUE(Platform.DecodePicture(SplashPng(), Splash));
  for (uint32_t Pixel : Splash.Pixels) ASSERT_EQ(Pixel >> 24, 255u);
  ASSERT_TRUE(Platform.DecodePicture(IconPng(), Icon));
  EXPECT_EQ(Icon.Row(0)[0] >> 24, 0u);
  EXPECT_EQ(Icon.Row(127)[127] >> 24, 0u);
  EXPECT_EQ(Icon.Row(64)[64] >> 24, 255u);
}

}  // namespace ResourcePictures
