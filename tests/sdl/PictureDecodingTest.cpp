#include <gtest/gtest.h>

#include "platform/sdl/SdlPlatform.h"
#include "tests/toolkit/ResourcePictures.h"

using namespace ResourcePictures;

// The platform needs no display for it.
TEST(SdlPictureDecoding, DecodesWholePicturesAndRejectsTheRestQuietly) {
  TSdlPlatform Platform;
  ExpectDecodesWholePicturesAndRejectsTheRestQuietly(Platform);
}
