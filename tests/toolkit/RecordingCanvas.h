#pragma once
#include <ostream>
#include <utility>
#include <vector>

#include "render/Canvas.h"

// A canvas that logs every primitive call together with the pen and brush in
// force at that moment. By default it only records (and keeps the current
// position as a real canvas would); with Rasterise it also draws into its own
// 1024 x 768 bitmap, so a test can look at both. The unit tests read what a
// drawing issues with it, the benchmarks replay it elsewhere.

enum class TCanvasOp { MoveTo, LineTo, Polygon, Polyline, Ellipse, FillRect, SetPixel };

inline const char* NameOf(TCanvasOp Op) {
  switch (Op) {
    case TCanvasOp::MoveTo: return "MoveTo";
    case TCanvasOp::LineTo: return "LineTo";
    case TCanvasOp::Polygon: return "Polygon";
    case TCanvasOp::Polyline: return "Polyline";
    case TCanvasOp::Ellipse: return "Ellipse";
    case TCanvasOp::FillRect: return "FillRect";
    case TCanvasOp::SetPixel: return "SetPixel";
  }
  return "?";
}

struct TCanvasCall {
  TCanvasOp Op = TCanvasOp::MoveTo;
  // MoveTo, LineTo, SetPixel: the one point; Ellipse, FillRect: the two
  // corners (left-top, right-bottom); Polygon, Polyline: every point.
  std::vector<TPoint> Points;
  TColor PenColor = 0;
  int PenWidth = 1;
  TColor BrushColor = 0;
  TBrushStyle BrushStyle = TBrushStyle::Solid;
  TColor PixelColor = 0;  // SetPixel only
  bool operator==(const TCanvasCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TCanvasCall& Call) {
  Out << NameOf(Call.Op) << "(";
  for (size_t I = 0; I < Call.Points.size(); ++I) Out << (I ? " " : "") << Call.Points[I].X << "," << Call.Points[I].Y;
  Out << std::hex << ") pen 0x" << Call.PenColor << std::dec << " w" << Call.PenWidth << " brush "
      << (Call.BrushStyle == TBrushStyle::Solid ? "solid" : "clear") << " 0x" << std::hex << Call.BrushColor;
  if (Call.Op == TCanvasOp::SetPixel) Out << " colour 0x" << Call.PixelColor;
  return Out << std::dec;
}

// Holds the bitmap so it exists before the canvas base that refers to it.
struct TRecordingCanvasBitmap {
  TBitmap FBitmap{1024, 768};
};

class TRecordingCanvas : private TRecordingCanvasBitmap, public TCanvas {
public:
  explicit TRecordingCanvas(bool Rasterise = false) : TCanvas(FBitmap), FRasterise(Rasterise) {}

  std::vector<TCanvasCall> Calls;

  void MoveTo(int X, int Y) override {
    Record(TCanvasOp::MoveTo, {{X, Y}});
    TCanvas::MoveTo(X, Y);
  }
  void LineTo(int X, int Y) override {
    Record(TCanvasOp::LineTo, {{X, Y}});
    if (FRasterise)
      TCanvas::LineTo(X, Y);
    else
      FPenPos = {X, Y};
  }
  void Polygon(const TPoint* Points, int Count) override {
    Record(TCanvasOp::Polygon, std::vector<TPoint>(Points, Points + Count));
    if (FRasterise) TCanvas::Polygon(Points, Count);
  }
  void Polyline(const TPoint* Points, int Count) override {
    Record(TCanvasOp::Polyline, std::vector<TPoint>(Points, Points + Count));
    if (FRasterise) TCanvas::Polyline(Points, Count);
  }
  void Ellipse(int X1, int Y1, int X2, int Y2) override {
    Record(TCanvasOp::Ellipse, {{X1, Y1}, {X2, Y2}});
    if (FRasterise) TCanvas::Ellipse(X1, Y1, X2, Y2);
  }
  void FillRect(const TRect& Rect) override {
    Record(TCanvasOp::FillRect, {{Rect.Left, Rect.Top}, {Rect.Right, Rect.Bottom}});
    if (FRasterise) TCanvas::FillRect(Rect);
  }
  void SetPixel(int X, int Y, TColor Color) override {
    Record(TCanvasOp::SetPixel, {{X, Y}}).PixelColor = Color;
    if (FRasterise) TCanvas::SetPixel(X, Y, Color);
  }

  // The calls of one kind, in order.
  std::vector<TCanvasCall> CallsOf(TCanvasOp Op) const {
    std::vector<TCanvasCall> Found;
    for (const TCanvasCall& Call : Calls)
      if (Call.Op == Op) Found.push_back(Call);
    return Found;
  }

private:
  TCanvasCall& Record(TCanvasOp Op, std::vector<TPoint> Points) {
    Calls.push_back({Op, std::move(Points), FPenColor, FPenWidth, FBrushColor, FBrushStyle, 0});
    return Calls.back();
  }

  bool FRasterise;
};
