#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A colour as the game gives it: 0x00BBGGRR, red in the low byte.
using TColor = uint32_t;

// The same colour as a stored pixel: X8R8G8B8, red in bits 16..23.
constexpr uint32_t PixelOf(TColor Color) {
  return ((Color & 0xFFu) << 16) | (Color & 0xFF00u) | ((Color >> 16) & 0xFFu);
}

// A picture of 24-bit colour, one 32-bit word per pixel so rows stay aligned
// and the upload to a texture needs no conversion.
struct TBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;

  TBitmap() = default;
  TBitmap(int W, int H) { SetSize(W, H); }

  // Reallocates only when the size changes.
  void SetSize(int W, int H) {
    if (W == Width && H == Height) return;
    Width = W;
    Height = H;
    Pixels.assign(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
  }
  uint32_t* Row(int Y) { return Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(Width); }
  const uint32_t* Row(int Y) const { return Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(Width); }
};
