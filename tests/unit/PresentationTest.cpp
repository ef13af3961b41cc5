/*
 * Checks where a 1024 x 768 picture lands in a window of another size, and what the compositor
 * then paints there. Expected rectangles are half-open and given as literal numbers, not as
 * results of the same formula. The compositor tests hand the rectangle from PictureRect on to
 * Compose together with a recognisable back buffer, and read single screen pixels back.
 */
#include <gtest/gtest.h>

#include "render/Presentation.h"

TEST(PictureRect, ScalesCentresAndRoundsEachCorner) {
  struct TCase {
    int W, H;
    TRect Expected;
  };
  // Scale is the smaller of the two side ratios, and corners on a half round to even: 1025 wide
  // leaves 0.5 and 1024.5, giving 0 and 1024, while 1027 leaves 1.5 and 1025.5, giving 2 and 1026.
  const TCase Cases[] = {
      {1024, 768, {0, 0, 1024, 768}},   {2048, 1536, {0, 0, 2048, 1536}}, {800, 600, {0, 0, 800, 600}},
      {1280, 720, {160, 0, 1120, 720}}, {1366, 768, {171, 0, 1195, 768}}, {640, 768, {0, 144, 640, 624}},
      {1000, 700, {33, 0, 967, 700}},   {1025, 768, {0, 0, 1024, 768}},   {1027, 768, {2, 0, 1026, 768}},
  };
  for (const TCase& Case : Cases) {
    const TRect R = PictureRect(Case.W, Case.H);
    EXPECT_EQ(R, Case.Expected) << Case.W << "x" << Case.H << " gave " << R.Left << "," << R.Top << "," << R.Right
                                << "," << R.Bottom;
  }
}

// Any picture's shape is placed by the same rule; an empty picture has no place.
TEST(FitRect, PlacesAnyShapeAsThePlayfieldIsPlaced) {
  struct TCase {
    int Width, Height, ClientWidth, ClientHeight;
    TRect Expected;
  };
  const TCase Cases[] = {
      {1672, 941, 960, 540, {0, 0, 960, 540}},  // 959.49 wide, from 0.25: both corners round outwards
      {2, 1, 4, 4, {0, 1, 4, 3}},
      {1, 3, 4, 4, {1, 0, 3, 4}},  // 1.33 wide from 1.33
      {0, 5, 4, 4, {}},
      {5, 0, 4, 4, {}},
  };
  for (const TCase& Case : Cases) {
    const TRect R = FitRect(Case.Width, Case.Height, Case.ClientWidth, Case.ClientHeight);
    EXPECT_EQ(R, Case.Expected) << Case.Width << "x" << Case.Height << " gave " << R.Left << "," << R.Top << ","
                                << R.Right << "," << R.Bottom;
  }
}

TEST(Compositor, BarsAreBlackAndPixelsArePicked) {
  TBitmap Back(1024, 768);
  for (int Y = 0; Y < 768; ++Y)
    for (int X = 0; X < 1024; ++X) Back.Row(Y)[X] = static_cast<uint32_t>(X < 512 ? 0x00FF0000 : 0x0000FF00);
  TBitmap Screen;
  Screen.Pixels.assign(1, 0x123456);  // leftovers must not survive
  TCompositor Compositor;
  Compositor.Compose(Back, PictureRect(1280, 720), Screen, 1280, 720);
  ASSERT_EQ(Screen.Width, 1280);
  ASSERT_EQ(Screen.Height, 720);
  // The picture covers columns 160 to 1119, so 159 and 1120 are the nearest bar pixels. Column 639
  // maps back to about 510.9 and 641 to about 513.1, either side of the colour change at 512.
  EXPECT_EQ(Screen.Row(0)[0], 0u);
  EXPECT_EQ(Screen.Row(719)[159], 0u);
  EXPECT_EQ(Screen.Row(719)[1120], 0u);
  EXPECT_EQ(Screen.Row(0)[160], 0x00FF0000u);
  EXPECT_EQ(Screen.Row(360)[639], 0x00FF0000u);
  EXPECT_EQ(Screen.Row(360)[641], 0x0000FF00u);
  EXPECT_EQ(Screen.Row(719)[1119], 0x0000FF00u);
}

TEST(Compositor, APictureRectangleOutsideTheClientAreaLeavesItBlack) {
  TBitmap Back(1024, 768), Screen;
  Back.Pixels.assign(Back.Pixels.size(), 0x00FFFFFFu);
  TCompositor Compositor;
  // Each rectangle has the picture's full size but sticks out by one pixel on one side. Nothing
  // may be drawn then, not even the part that would fit.
  for (const TRect& Outside :
       {TRect{-1, 0, 1023, 768}, TRect{0, -1, 1024, 767}, TRect{1, 0, 1025, 768}, TRect{0, 1, 1024, 769}}) {
    Compositor.Compose(Back, Outside, Screen, 1024, 768);
    for (const uint32_t Pixel : Screen.Pixels) ASSERT_EQ(Pixel, 0u);
  }
}

TEST(Compositor, KeepsTheScreenBufferWhileTheSizeStays) {
  TBitmap Back(1024, 768), Screen;
  TCompositor Compositor;
  Compositor.Compose(Back, PictureRect(640, 480), Screen, 640, 480);
  const uint32_t* Storage = Screen.Pixels.data();
  Compositor.Compose(Back, PictureRect(640, 480), Screen, 640, 480);
  EXPECT_EQ(Screen.Pixels.data(), Storage);
}

TEST(Compositor, EnlargingRepeatsEachPixel) {
  TBitmap Back(1024, 768);
  // Each pixel holds its own index, so a wrong source row or column shows: screen pixel 2047,1535
  // must be 767 * 1024 + 1023.
  for (int Y = 0; Y < 768; ++Y)
    for (int X = 0; X < 1024; ++X) Back.Row(Y)[X] = static_cast<uint32_t>(Y * 1024 + X);
  TBitmap Screen;
  TCompositor Compositor;
  Compositor.Compose(Back, PictureRect(2048, 1536), Screen, 2048, 1536);
  for (int Y : {0, 1, 2, 3, 767, 1534, 1535})
    for (int X : {0, 1, 2, 3, 1023, 2046, 2047}) ASSERT_EQ(Screen.Row(Y)[X], Back.Row(Y / 2)[X / 2]) << X << "," << Y;
}
