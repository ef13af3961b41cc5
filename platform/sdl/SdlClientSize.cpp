/*
 * Divides the wanted pixels by the window's current pixels per unit, rounding to nearest: at 1280
 * pixels across 640 units, a width of 1000 becomes 500 units.
 */
#include "platform/sdl/SdlClientSize.h"

void SdlSetClientPixels(SDL_Window* Window, SDL_Renderer* Renderer, int Width, int Height) {
  int UnitsW = 0, UnitsH = 0, PixelsW = 0, PixelsH = 0;
  SDL_GetWindowSize(Window, &UnitsW, &UnitsH);
  SDL_GetRendererOutputSize(Renderer, &PixelsW, &PixelsH);
  // A zero size on either side gives scale 1.
  const double ScaleX = UnitsW > 0 && PixelsW > 0 ? static_cast<double>(PixelsW) / UnitsW : 1.0;
  const double ScaleY = UnitsH > 0 && PixelsH > 0 ? static_cast<double>(PixelsH) / UnitsH : 1.0;
  SDL_SetWindowSize(Window, static_cast<int>(Width / ScaleX + 0.5), static_cast<int>(Height / ScaleY + 0.5));
}
