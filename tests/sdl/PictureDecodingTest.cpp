#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/PngDecoder.h"
#include "platform/sdl/SdlPlatform.h"
#include "unit/ResourcePictures.h"

using namespace ResourcePictures;

// Whole pictures decode at their size; anything else gives an empty picture,
// and nothing is printed either way. The platform needs no display for it.
TEST(SdlPictureDecoding, DecodesWholePicturesAndRejectsTheRestQuietly) {
  const TBytes& Splash = SplashPng();
  const TBytes& Icon = IconPng();
  TBytes BadChecksum = Icon;
  BadChecksum[BadChecksum.size() / 2] ^= 0xFF;  // inside the picture data
  struct TCase {
    const char* Name;
    TBytes Encoded;
    int Width, Height;
  };
  const TCase Cases[] = {
      {"splash", Splash, 1672, 941},
      {"icon", Icon, 128, 128},
      {"truncated", Truncated(Splash), 0, 0},
      {"damaged data", BadChecksum, 0, 0},
      {"signature only", TBytes(Icon.begin(), Icon.begin() + 8), 0, 0},
      {"not a PNG", NotAPicture(), 0, 0},
      {"empty", TBytes{}, 0, 0},
  };
  TSdlPlatform Platform;
  for (const TCase& Case : Cases) {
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
    for (uint32_t Pixel : Picture.Pixels) ASSERT_EQ(Pixel >> 24, 0u) << "a picture's words are X8R8G8B8";
  }
}

// The icon keeps its opacity for the window: transparent corners, an opaque
// middle.
TEST(SdlPictureDecoding, KeepsTheOpacityForTheIcon) {
  TBitmap Icon;
  ASSERT_TRUE(DecodePng(IconPng(), Icon));
  EXPECT_EQ(Icon.Row(0)[0] >> 24, 0u);
  EXPECT_EQ(Icon.Row(127)[127] >> 24, 0u);
  EXPECT_EQ(Icon.Row(64)[64] >> 24, 255u);
}
