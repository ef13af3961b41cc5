#include "render/Presentation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/World.h"

TRect PictureRect(int ClientWidth, int ClientHeight) {
  const long double FactorX = static_cast<long double>(ClientWidth) / PlayfieldWidth;
  const long double FactorY = static_cast<long double>(ClientHeight) / PlayfieldHeight;
  const double Scale = static_cast<double>(FactorY <= FactorX ? FactorY : FactorX);
  const double W = PlayfieldWidth * Scale;
  const double H = PlayfieldHeight * Scale;
  const double OX = (ClientWidth - W) / 2;
  const double OY = (ClientHeight - H) / 2;
  return TRect{static_cast<int>(std::nearbyint(OX)), static_cast<int>(std::nearbyint(OY)),
               static_cast<int>(std::nearbyint(OX + W)), static_cast<int>(std::nearbyint(OY + H))};
}

namespace {

// Source index for each destination index, sampling at pixel centres.
int SourceIndex(int Dest, int DestSize, int SourceSize) {
  return static_cast<int>((2LL * Dest + 1) * SourceSize / (2LL * DestSize));
}

}  // namespace

void TCompositor::Compose(const TBitmap& Back, TBitmap& Screen, int ClientWidth, int ClientHeight) {
  Screen.SetSize(ClientWidth, ClientHeight);
  std::fill(Screen.Pixels.begin(), Screen.Pixels.end(), 0u);

  const TRect R = PictureRect(ClientWidth, ClientHeight);
  const int DestW = R.Right - R.Left;
  const int DestH = R.Bottom - R.Top;
  if (DestW <= 0 || DestH <= 0 || Back.Width <= 0 || Back.Height <= 0) return;

  if (!(R == FMappedRect) || FMappedSourceWidth != Back.Width) {
    FSourceColumn.resize(static_cast<size_t>(DestW));
    for (int X = 0; X < DestW; ++X) FSourceColumn[static_cast<size_t>(X)] = SourceIndex(X, DestW, Back.Width);
    FMappedRect = R;
    FMappedSourceWidth = Back.Width;
  }

  // Only the part of the rectangle inside the client area is written.
  const int X0 = std::max(0, -R.Left);
  const int X1 = std::min(DestW, ClientWidth - R.Left);
  const int Y0 = std::max(0, -R.Top);
  const int Y1 = std::min(DestH, ClientHeight - R.Top);
  for (int Y = Y0; Y < Y1; ++Y) {
    const uint32_t* Source = Back.Row(SourceIndex(Y, DestH, Back.Height));
    uint32_t* Dest = Screen.Row(R.Top + Y) + R.Left;
    if (DestW == Back.Width) {
      std::memcpy(Dest + X0, Source + X0, static_cast<size_t>(X1 - X0) * sizeof(uint32_t));
    } else {
      for (int X = X0; X < X1; ++X) Dest[X] = Source[FSourceColumn[static_cast<size_t>(X)]];
    }
  }
}
