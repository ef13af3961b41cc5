#include "render/SegmentFont.h"

// Placeholder bodies until the segment font lands.
void DrawSegText(TCanvas&, std::u16string_view, double, double, double, TColor) {}
void DrawGlowText(TCanvas&, std::u16string_view, double, double, double, TColor, TColor) {}
