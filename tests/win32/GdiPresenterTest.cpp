#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/win32/GdiPresenter.h"
#include "render/Presentation.h"

namespace {

constexpr int BackWidth = 1024;
constexpr int BackHeight = 768;
constexpr uint32_t Marker = 0x800000u;  // set in every back-buffer pixel: none is black

// Each pixel of the back buffer names its own column and row.
TBitmap CoordinateBitmap() {
  TBitmap Back(BackWidth, BackHeight);
  for (int Y = 0; Y < BackHeight; ++Y)
    for (int X = 0; X < BackWidth; ++X) Back.Row(Y)[X] = Marker | (static_cast<uint32_t>(X) << 10) | Y;
  return Back;
}

// The source pixel a picked target pixel of a span of Length pixels should
// show, give or take one: the one under the target pixel's centre.
int NearestSource(int Offset, int Length, int SourceLength) {
  return static_cast<int>(std::floor((Offset + 0.5) * SourceLength / Length));
}

}  // namespace

// The client sizes of the presentation rules: outside the picture rectangle
// the surface is black; inside, every pixel is one of the back buffer's,
// picked (never blended) from about where the scaling puts it, rows and
// columns in order; at 1:1 the back buffer comes through unchanged.
TEST(GdiPresenter, PicksBackBufferPixelsIntoThePictureRectangleBetweenBlackBars) {
  const TBitmap Back = CoordinateBitmap();
  const struct {
    int Width, Height;
  } Clients[] = {{1024, 768}, {2048, 1536}, {800, 600},  {1280, 720}, {1366, 768},
                 {640, 768},  {1000, 700},  {1025, 768}, {1027, 768}};
  TGdiPresenter Presenter;
  for (const auto& Client : Clients) {
    SCOPED_TRACE(testing::Message() << Client.Width << " x " << Client.Height);
    const TRect Picture = PictureRect(Client.Width, Client.Height);
    ASSERT_TRUE(Presenter.Compose(Back, Picture, Client.Width, Client.Height));
    GdiFlush();
    ASSERT_EQ(Presenter.SurfaceWidth(), Client.Width);
    ASSERT_EQ(Presenter.SurfaceHeight(), Client.Height);
    const int W = Picture.Right - Picture.Left, H = Picture.Bottom - Picture.Top;
    const bool OneToOne = W == BackWidth && H == BackHeight;
    int Faults = 0;
    for (int Y = 0; Y < Client.Height && Faults < 5; ++Y) {
      const uint32_t* Row = Presenter.SurfacePixels() + static_cast<size_t>(Y) * Client.Width;
      int LastColumn = -1;
      for (int X = 0; X < Client.Width && Faults < 5; ++X) {
        const uint32_t Pixel = Row[X] & 0xFFFFFFu;
        const bool Inside = X >= Picture.Left && X < Picture.Right && Y >= Picture.Top && Y < Picture.Bottom;
        if (!Inside) {
          if (Pixel != 0) ADD_FAILURE() << "bar pixel " << X << "," << Y << " is lit", ++Faults;
          continue;
        }
        if ((Pixel & ~0xFFFFFu) != Marker) {
          ADD_FAILURE() << "pixel " << X << "," << Y << " is no back-buffer pixel: " << std::hex << Pixel, ++Faults;
          continue;
        }
        const int Column = static_cast<int>((Pixel >> 10) & 0x3FF), Line = static_cast<int>(Pixel & 0x3FF);
        const int WantColumn = NearestSource(X - Picture.Left, W, BackWidth);
        const int WantLine = NearestSource(Y - Picture.Top, H, BackHeight);
        const bool Exact = Column == X - Picture.Left && Line == Y - Picture.Top;
        if ((OneToOne && !Exact) || std::abs(Column - WantColumn) > 1 || std::abs(Line - WantLine) > 1 ||
            Column < LastColumn)
          ADD_FAILURE() << "pixel " << X << "," << Y << " shows " << Column << "," << Line, ++Faults;
        LastColumn = Column;
      }
    }
  }
}

// The surface follows the client size and is made again only when that
// changes; an empty client area composes nothing and keeps it as it was.
TEST(GdiPresenter, KeepsItsSurfaceWhileTheSizeStaysAndForAnEmptyClientArea) {
  const TBitmap Back = CoordinateBitmap();
  TGdiPresenter Presenter;
  EXPECT_EQ(Presenter.SurfacePixels(), nullptr);
  ASSERT_TRUE(Presenter.Compose(Back, PictureRect(1280, 720), 1280, 720));
  const uint32_t* First = Presenter.SurfacePixels();
  ASSERT_TRUE(Presenter.Compose(Back, PictureRect(1280, 720), 1280, 720));
  EXPECT_EQ(Presenter.SurfacePixels(), First);
  for (const auto& Empty : {std::pair{0, 720}, std::pair{1280, 0}, std::pair{0, 0}}) {
    EXPECT_FALSE(Presenter.Compose(Back, PictureRect(Empty.first, Empty.second), Empty.first, Empty.second));
    EXPECT_EQ(Presenter.SurfaceWidth(), 1280);
    EXPECT_EQ(Presenter.SurfaceHeight(), 720);
  }
}
