#include "render/Canvas.h"

// Placeholder bodies until the rasteriser lands.
void TCanvas::MoveTo(int X, int Y) { FPenPos = {X, Y}; }
void TCanvas::LineTo(int X, int Y) { FPenPos = {X, Y}; }
void TCanvas::Polygon(const TPoint*, int) {}
void TCanvas::Polyline(const TPoint*, int) {}
void TCanvas::Ellipse(int, int, int, int) {}
void TCanvas::FillRect(const TRect&) {}
void TCanvas::SetPixel(int, int, TColor) {}
