#pragma once
#include <cstdint>

#include "render/Bitmap.h"
#include "render/Rect.h"
#include "render/WideStrokeCache.h"

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

enum class TBrushStyle { Solid, Clear };

// The drawing surface of the back buffer, with a pen (colour, width), a brush
// (colour; solid or clear) and a current position, following the classic
// raster rules of the Windows graphics device interface: everything clipped to
// the bitmap; a one-pixel line leaves out its end point; a wider pen draws
// round ends and joins; an ellipse is filled by the brush and outlined by the
// pen inside a box whose right and bottom edges are exclusive; setting a brush
// colour makes the brush solid. No call allocates: the wide pens' strokes are
// kept in a cache allocated with the canvas.
//
// The pixel rules in detail live with the rasterisers: LineRaster.h (one-pixel
// lines and the round pen), PolygonFill.h (alternate fill), EllipseRaster.h.
// Polygon and Polyline neither use nor move the current position; a pen width
// below 1 draws as 1, one above kMaxPenWidth as kMaxPenWidth.
//
// The primitives are virtual so that tests can record the calls made on it.
class TCanvas {
public:
  static constexpr int kMaxPenWidth = 255;

  explicit TCanvas(TBitmap& Target) : FTarget(Target) {}
  virtual ~TCanvas() = default;

  virtual void SetPenColor(TColor Color) { FPenColor = Color; }
  virtual void SetPenWidth(int Width) { FPenWidth = Width; }
  virtual void SetBrushColor(TColor Color) {
    FBrushColor = Color;
    FBrushStyle = TBrushStyle::Solid;
  }
  virtual void SetBrushStyle(TBrushStyle Style) { FBrushStyle = Style; }

  TColor PenColor() const { return FPenColor; }
  int PenWidth() const { return FPenWidth; }
  TColor BrushColor() const { return FBrushColor; }
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  TPoint PenPos() const { return FPenPos; }

  virtual void MoveTo(int X, int Y);
  virtual void LineTo(int X, int Y);
  virtual void Polygon(const TPoint* Points, int Count);
  virtual void Polyline(const TPoint* Points, int Count);
  virtual void Ellipse(int X1, int Y1, int X2, int Y2);
  // Fills with the brush colour; right and bottom edges exclusive.
  virtual void FillRect(const TRect& Rect);
  virtual void SetPixel(int X, int Y, TColor Color);

  TBitmap& Target() { return FTarget; }

protected:
  // One edge of a figure in the current pen.
  void StrokeSegment(TPoint From, TPoint To);

  TBitmap& FTarget;
  TWideStrokeCache FWideStrokes;
  TColor FPenColor = 0;
  int FPenWidth = 1;
  TColor FBrushColor = 0xFFFFFF;
  TBrushStyle FBrushStyle = TBrushStyle::Solid;
  TPoint FPenPos;
};
