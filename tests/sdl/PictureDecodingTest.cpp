#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/PngDecoder.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/toolkit/ResourcePictures.h"

using namespace ResourcePictures;

// The platform needs no display for it.
TEST(SdlPictureDecoding, DecodesWholePicturesAndRejectsTheRestQuietly) {
  TSdlPlatform Platform;
  ExpectDecodesWholePicturesAndRejectsTheRestQuietly(Platform);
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
