#include "render/GlowShape.h"

// Placeholder body until the glow shapes land.
void DrawShape(TCanvas&, std::span<const TVec2>, TVec2, double, double, bool, TColor, TColor) {}
