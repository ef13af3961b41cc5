#pragma once
#include "render/Bitmap.h"

// The fixed colours of the scene (0x00BBGGRR): white and shades of blue.
namespace Palette {
inline constexpr TColor Black = 0x000000;
inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor GravlithLine = 0xFFF5D7;
inline constexpr TColor GravlithGlow = 0x5F4119;
inline constexpr TColor ShipGlow = 0x8C6428;
inline constexpr TColor FlameGlow = 0xB48250;
inline constexpr TColor SaucerGlow = 0x785A23;  // also the lives icons
inline constexpr TColor ShotDisc = 0xB4823C;
inline constexpr TColor ScoreInfo = 0xF0D2AA;  // high score and level
inline constexpr TColor TitleGlow = 0x875F23;  // also "GAME OVER"
inline constexpr TColor Controls = 0xD2B48C;
inline constexpr TColor TitleCreditGlow = 0x734B19;
inline constexpr TColor IntroCreditGlow = 0x8C5A1E;
inline constexpr TColor PlayAgain = 0xFADCB4;
}  // namespace Palette
