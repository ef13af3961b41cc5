/*
 * Runs the toolkit's shared decoding checks against the picture decoder of the Win32 platform.
 */
#include <gtest/gtest.h>

#include "platform/win32/Win32Platform.h"
#include "tests/toolkit/ResourcePictures.h"

using namespace ResourcePictures;

TEST(WicPictureDecoding, DecodesWholePicturesAndRejectsTheRestQuietly) {
  TWin32Platform Platform;
  ExpectDecodesWholePicturesAndRejectsTheRestQuietly(Platform);
}
