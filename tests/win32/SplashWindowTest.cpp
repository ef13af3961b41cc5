#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/PictureLimits.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32SplashWindow.h"
#include "tests/toolkit/ResourcePictures.h"

namespace {

constexpr int Width = 960;
constexpr int Height = 540;
constexpr TColor Grey = 0x00404040;

TSplashLabel TitleLabel(const char* FontName) {
  TSplashLabel Label;
  Label.Bounds = {20, 489, 940, 525};
  Label.Text = "GRAVLITHS  -  v1.10.0";  // any title line; the version is a sample
  Label.FontName = FontName;
  Label.FontPoints = 15;
  Label.Bold = true;
  Label.Color = 0x00FFF55A;
  return Label;
}

// What the splash copies to its window when it is painted, read back from a
// device context of the client area's size: X8R8G8B8 rows from the top,
// empty when it could not be read.
std::vector<uint32_t> Shown(TWin32SplashWindow& Splash) {
  std::vector<uint32_t> Pixels;
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof(Info.bmiHeader);
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;  // top-down
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  void* Bits = nullptr;
  const HDC Target = CreateCompatibleDC(nullptr);
  const HBITMAP Surface = Target ? CreateDIBSection(Target, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0) : nullptr;
  if (Surface) {
    const HGDIOBJ Previous = SelectObject(Target, Surface);
    Splash.Transfer(Target);
    GdiFlush();
    const auto* Words = static_cast<const uint32_t*>(Bits);
    Pixels.assign(Words, Words + size_t{Width} * Height);
    for (uint32_t& Pixel : Pixels) Pixel &= 0xFFFFFFu;
    SelectObject(Target, Previous);
    DeleteObject(Surface);
  }
  if (Target) DeleteDC(Target);
  return Pixels;
}

}  // namespace

// The title line over a grey picture, in the face asked for and in one that
// does not exist (the system's nearest sans-serif stands in): the text is
// drawn in its colour, inside its box, centred from the box's top, and the
// picture shows everywhere else, between the letters too. No window is
// needed for this: the splash composes its picture before it has one.
TEST(Win32SplashWindow, DrawsTheTitleLineOverThePictureCentredInItsBox) {
  TBitmap Picture(Width, Height);
  std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), PixelOf(Grey));
  for (const char* Face : {"Segoe UI", "No Such Face At All"}) {
    SCOPED_TRACE(Face);
    TWin32Platform Platform;  // classes not registered: the window is never made
    TWin32SplashWindow Splash(Platform, "Gravliths", Width, Height);
    Splash.SetPicture(Picture);
    const TSplashLabel Label = TitleLabel(Face);
    Splash.SetLabel(Label);
    const std::vector<uint32_t> Pixels = Shown(Splash);
    ASSERT_EQ(Pixels.size(), size_t{Width} * Height);
    int Left = Width, Right = -1, Top = Height, Bottom = -1, FullColour = 0;
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X) {
        const uint32_t Pixel = Pixels[Y * Width + X];
        if (Pixel == PixelOf(Grey)) continue;
        Left = std::min(Left, X), Right = std::max(Right, X), Top = std::min(Top, Y), Bottom = std::max(Bottom, Y);
        FullColour += Pixel == PixelOf(Label.Color);
      }
    EXPECT_GT(FullColour, 100);
    EXPECT_GE(Left, Label.Bounds.Left);
    EXPECT_LT(Right, Label.Bounds.Right);
    EXPECT_GE(Top, Label.Bounds.Top);
    EXPECT_LT(Bottom, Label.Bounds.Bottom);
    EXPECT_LE(Top - Label.Bounds.Top, 10) << "the text starts at the box's top";
    EXPECT_NEAR(Left + Right + 1, Width, 4) << "the text is centred: " << Left << " to " << Right;
    EXPECT_GT(Right - Left, 150) << "a line of text, not a few marks";
  }
}

// The picture keeps its shape: a wide picture lies across the middle with
// black above and below; an empty one leaves the splash black.
TEST(Win32SplashWindow, FitsThePictureKeepingItsShape) {
  TWin32Platform Platform;
  TWin32SplashWindow Splash(Platform, "Gravliths", Width, Height);
  TBitmap Wide(1920, 540);  // twice as wide as high: 960 x 270 in the splash
  std::fill(Wide.Pixels.begin(), Wide.Pixels.end(), PixelOf(Grey));
  Splash.SetPicture(Wide);
  const std::vector<uint32_t> Pixels = Shown(Splash);
  ASSERT_EQ(Pixels.size(), size_t{Width} * Height);
  const auto At = [&](int X, int Y) { return Pixels[Y * Width + X]; };
  for (const auto& [X, Y, Lit] : {std::tuple{480, 134, false}, std::tuple{480, 135, true}, std::tuple{0, 270, true},
                                  std::tuple{959, 404, true}, std::tuple{480, 405, false}})
    EXPECT_EQ(At(X, Y), Lit ? PixelOf(Grey) : 0u) << X << "," << Y;
  Splash.SetPicture(TBitmap{});
  const std::vector<uint32_t> Black = Shown(Splash);
  ASSERT_EQ(Black.size(), size_t{Width} * Height);
  EXPECT_TRUE(std::all_of(Black.begin(), Black.end(), [](uint32_t Pixel) { return Pixel == 0; }));
}

// Every picture of the fuzz corpus as the splash takes it: within the limits
// and decoded by the system's decoder at the size its header gives, or else
// no picture at all, which leaves the splash black but for its title line.
TEST(Win32SplashWindow, ShowsEveryCorpusPictureOrStaysBlackWithItsTitle) {
  TWin32Platform Platform;
  const TSplashLabel Label = TitleLabel("Segoe UI");
  for (const auto& [Name, Encoded] : ResourcePictures::CorpusPictures()) {
    SCOPED_TRACE(Name);
    TBitmap Picture;
    const bool Decoded = IsPictureWithinLimits(Encoded) && Platform.DecodePicture(Encoded, Picture);
    TWin32SplashWindow Splash(Platform, "Gravliths", Width, Height);
    Splash.SetPicture(Picture);
    Splash.SetLabel(Label);
    if (Decoded) {
      const TPictureSize Size = PngSizeOf(Encoded).value();
      EXPECT_EQ(Picture.Width, static_cast<int>(Size.Width));
      EXPECT_EQ(Picture.Height, static_cast<int>(Size.Height));
      continue;
    }
    EXPECT_TRUE(Picture.Pixels.empty());
    const std::vector<uint32_t> Pixels = Shown(Splash);
    ASSERT_EQ(Pixels.size(), size_t{Width} * Height);
    int TitlePixels = 0, LitElsewhere = 0;
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X) {
        const bool InBox =
            X >= Label.Bounds.Left && X < Label.Bounds.Right && Y >= Label.Bounds.Top && Y < Label.Bounds.Bottom;
        const bool Lit = Pixels[Y * Width + X] != 0;
        (InBox ? TitlePixels : LitElsewhere) += Lit;
      }
    EXPECT_GT(TitlePixels, 100);
    EXPECT_EQ(LitElsewhere, 0);
  }
}
