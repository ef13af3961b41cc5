/*
 * Carries out the canvas's drawing calls on the target bitmap, converting colours to stored pixels
 * on the way. Lines, polylines and polygon outlines go through StrokeSegment, which picks the thin
 * or the wide rasteriser; ellipses and fills go to their own routines.
 */
#include "render/Canvas.h"

#include <algorithm>
#include <optional>

#include "render/EllipseRaster.h"
#include "render/LineRaster.h"
#include "render/PixelFill.h"
#include "render/PolygonFill.h"

void TCanvas::StrokeSegment(TPoint From, TPoint To) {
  // Clamped at use, not in the setter, so PenWidth() still returns the number that was set.
  const int Width = std::clamp(FPenWidth, 1, kMaxPenWidth);
  if (Width == 1)
    DrawThinLine(FTarget, From, To, PixelOf(FPenColor));
  else
    DrawWideSegment(FTarget, From, To, Width, PixelOf(FPenColor), FWideStrokes);
}

void TCanvas::MoveTo(int X, int Y) { FPenPos = {X, Y}; }

void TCanvas::LineTo(int X, int Y) {
  StrokeSegment(FPenPos, {X, Y});
  FPenPos = {X, Y};
}

void TCanvas::Polyline(const TPoint* Points, int Count) {
  for (int I = 0; I + 1 < Count; ++I) StrokeSegment(Points[I], Points[I + 1]);
}

void TCanvas::Polygon(const TPoint* Points, int Count) {
  if (Count < 2) return;
  if (FBrushStyle == TBrushStyle::Solid) FillPolygonAlternate(FTarget, Points, Count, PixelOf(FBrushColor));
  // Drawn after the fill so that the outline covers its edge. The last edge wraps to point 0:
  // three points give 0-1, 1-2, 2-0, and the end pixel a thin edge leaves out is lit where the
  // next edge starts.
  for (int I = 0; I < Count; ++I) StrokeSegment(Points[I], Points[I + 1 == Count ? 0 : I + 1]);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  const std::optional<uint32_t> Brush =
      FBrushStyle == TBrushStyle::Solid ? std::optional<uint32_t>(PixelOf(FBrushColor)) : std::nullopt;
  DrawEllipseRaster(FTarget, X1, Y1, X2, Y2, std::clamp(FPenWidth, 1, kMaxPenWidth), PixelOf(FPenColor), Brush);
}

void TCanvas::FillRect(const TRect& Rect) {
  if (FBrushStyle != TBrushStyle::Solid) return;
  const int Left = std::max(Rect.Left, 0), Right = std::min(Rect.Right, FTarget.Width);
  const int Top = std::max(Rect.Top, 0), Bottom = std::min(Rect.Bottom, FTarget.Height);
  // Also keeps the size_t cast below from wrapping: Left 5 with Right 3 would become a huge count.
  if (Left >= Right || Top >= Bottom) return;
  const uint32_t Pixel = PixelOf(FBrushColor);
  const size_t RowPixels = static_cast<size_t>(Right - Left);
  if (RowPixels == static_cast<size_t>(FTarget.Width)) {  // whole rows are one run of memory
    FillPixels(FTarget.Row(Top), RowPixels * static_cast<size_t>(Bottom - Top), Pixel);
    return;
  }
  for (int Y = Top; Y < Bottom; ++Y) FillPixels(FTarget.Row(Y) + Left, RowPixels, Pixel);
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= FTarget.Width || Y >= FTarget.Height) return;
  FTarget.Row(Y)[X] = PixelOf(Color);
}
