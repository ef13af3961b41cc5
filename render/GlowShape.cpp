#include "render/GlowShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "render/Rounding.h"

namespace {

// Device points are kept on the stack; every outline of the game has at most
// ten. A longer list is stroked in runs of this many points that overlap by
// one, closed by a last edge back to the first point: with the clear brush
// that lights exactly the pixels of one polygon or polyline through them all.
constexpr size_t kMaxDevicePoints = 64;

// Unlike the text and the scene, a shape's points may lie anywhere: clamped
// first, so that a far-off point stays far off instead of wrapping round.
int32_t RoundToDevice(double V) {
  constexpr double kLimit = std::numeric_limits<int32_t>::max();
  return RoundToInt(std::clamp(V, -kLimit, kLimit));
}

}  // namespace

void DrawShape(TCanvas& Canvas, std::span<const TVec2> Points, TVec2 Position, double Angle, double Scale, bool Closed,
               TColor GlowColor, TColor Color) {
  if (Points.size() < 2) return;
  const double C = std::cos(Angle);
  const double S = std::sin(Angle);
  const auto ToDevice = [&](TVec2 P) {
    const double Rx = (P.X * C - P.Y * S) * Scale;
    const double Ry = (P.X * S + P.Y * C) * Scale;
    return TPoint{RoundToDevice(Position.X + Rx), RoundToDevice(Position.Y + Ry)};
  };
  std::array<TPoint, kMaxDevicePoints> Device;

  Canvas.SetBrushStyle(TBrushStyle::Clear);
  if (Points.size() <= kMaxDevicePoints) {
    const int Count = static_cast<int>(Points.size());
    std::transform(Points.begin(), Points.end(), Device.begin(), ToDevice);
    for (const auto& [PenColor, PenWidth] : {std::pair{GlowColor, 4}, std::pair{Color, 1}}) {
      Canvas.SetPenColor(PenColor);
      Canvas.SetPenWidth(PenWidth);
      if (Closed)
        Canvas.Polygon(Device.data(), Count);
      else
        Canvas.Polyline(Device.data(), Count);
    }
    return;
  }

  for (const auto& [PenColor, PenWidth] : {std::pair{GlowColor, 4}, std::pair{Color, 1}}) {
    Canvas.SetPenColor(PenColor);
    Canvas.SetPenWidth(PenWidth);
    for (size_t First = 0; First + 1 < Points.size(); First += kMaxDevicePoints - 1) {
      const size_t Count = std::min(kMaxDevicePoints, Points.size() - First);
      std::transform(Points.begin() + static_cast<ptrdiff_t>(First),
                     Points.begin() + static_cast<ptrdiff_t>(First + Count), Device.begin(), ToDevice);
      Canvas.Polyline(Device.data(), static_cast<int>(Count));
    }
    if (Closed) {
      const TPoint Closing[2] = {ToDevice(Points.back()), ToDevice(Points.front())};
      Canvas.Polyline(Closing, 2);
    }
  }
}
