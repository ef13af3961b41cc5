/*
 * Places a picture in a client area and builds the window's pixels from it by nearest-pixel
 * sampling. Compose takes the rectangle from its caller, blackens what lies around it, then fills
 * it row by row, using the cheapest copy that gives the right pixels. The column map is the only
 * state carried from one call to the next.
 */
#include "render/Presentation.h"

#include <algorithm>
#include <cstring>

#include "game/World.h"
#include "render/Rounding.h"

TRect FitRect(int Width, int Height, int ClientWidth, int ClientHeight) {
  if (Width <= 0 || Height <= 0) return {};
  const long double FactorX = static_cast<long double>(ClientWidth) / Width;
  const long double FactorY = static_cast<long double>(ClientHeight) / Height;
  // The smaller factor wins: 1024 x 768 in 1920 x 1080 gives 1.875 and 1.40625, so the picture is
  // 1440 x 1080 and starts at X = 240.
  const double Scale = static_cast<double>(FactorY <= FactorX ? FactorY : FactorX);
  const double W = Width * Scale;
  const double H = Height * Scale;
  const double OX = (ClientWidth - W) / 2;
  const double OY = (ClientHeight - H) / 2;
  return TRect{RoundToInt(OX), RoundToInt(OY), RoundToInt(OX + W), RoundToInt(OY + H)};
}

TRect PictureRect(int ClientWidth, int ClientHeight) {
  return FitRect(PlayfieldWidth, PlayfieldHeight, ClientWidth, ClientHeight);
}

namespace {

// Source index for each destination index, sampling at pixel centres.
int SourceIndex(int Dest, int DestSize, int SourceSize) {
  // Shrinking 4 pixels to 2 picks sources 1 and 3. For Dest below DestSize the result stays below
  // SourceSize, and the 64-bit product cannot overflow.
  return static_cast<int>((2LL * Dest + 1) * SourceSize / (2LL * DestSize));
}

}  // namespace

void TCompositor::Compose(const TBitmap& Back, const TRect& Picture, TBitmap& Screen, int ClientWidth,
                          int ClientHeight) {
  Screen.SetSize(ClientWidth, ClientHeight);
  const TRect& R = Picture;
  const int DestW = R.Right - R.Left;
  const int DestH = R.Bottom - R.Top;
  const bool Inside = R.Left >= 0 && R.Top >= 0 && R.Right <= ClientWidth && R.Bottom <= ClientHeight;
  // The row writes below do no clipping, so a rectangle that sticks out gives an all-black screen
  // instead.
  if (!Inside || DestW <= 0 || DestH <= 0 || Back.Width <= 0 || Back.Height <= 0) {
    std::fill(Screen.Pixels.begin(), Screen.Pixels.end(), 0u);
    return;
  }

  // The map depends only on the rectangle and the source width. FMappedRect starts empty and DestW
  // is positive here, so the first call builds it.
  if (!(R == FMappedRect) || FMappedSourceWidth != Back.Width) {
    FSourceColumn.resize(static_cast<size_t>(DestW));
    for (int X = 0; X < DestW; ++X) FSourceColumn[static_cast<size_t>(X)] = SourceIndex(X, DestW, Back.Width);
    FMappedRect = R;
    FMappedSourceWidth = Back.Width;
  }

  // The picture rectangle lies inside the client area and is written whole,
  // so clearing the bars around it leaves the same picture as clearing all.
  const auto ClearRow = [&](int Y, int From, int To) {
    if (To > From) std::fill(Screen.Row(Y) + From, Screen.Row(Y) + To, 0u);
  };
  for (int Y = 0; Y < R.Top; ++Y) ClearRow(Y, 0, ClientWidth);
  for (int Y = R.Bottom; Y < ClientHeight; ++Y) ClearRow(Y, 0, ClientWidth);

  // No source row is -1, so the first row never copies from the one above it.
  int PreviousSource = -1;
  for (int Y = 0; Y < DestH; ++Y) {
    const int SourceY = SourceIndex(Y, DestH, Back.Height);
    uint32_t* Dest = Screen.Row(R.Top + Y);
    ClearRow(R.Top + Y, 0, R.Left);
    ClearRow(R.Top + Y, R.Right, ClientWidth);
    Dest += R.Left;
    if (SourceY == PreviousSource) {
      // An enlarged picture repeats rows: copy the one just made.
      std::memcpy(Dest, Screen.Row(R.Top + Y - 1) + R.Left, static_cast<size_t>(DestW) * sizeof(uint32_t));
    } else if (DestW == Back.Width) {
      // With equal widths SourceIndex maps each column to itself, so the row can be copied whole.
      std::memcpy(Dest, Back.Row(SourceY), static_cast<size_t>(DestW) * sizeof(uint32_t));
    } else {
      const uint32_t* Source = Back.Row(SourceY);
      const int* Column = FSourceColumn.data();
      for (int X = 0; X < DestW; ++X) Dest[X] = Source[Column[X]];
    }
    PreviousSource = SourceY;
  }
}
