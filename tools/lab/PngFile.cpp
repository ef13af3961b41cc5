/*
 * Writes a bitmap as a PNG by wrapping its pixels in an SDL surface, converting that to 24-bit
 * colour and passing the result to SDL_image.
 */
#include "tools/lab/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "tools/lab/LabError.h"

namespace {

struct TSurfaceFree {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};
using TSurface = std::unique_ptr<SDL_Surface, TSurfaceFree>;

}  // namespace

void WritePng(const TBitmap& Picture, const std::string& File) {
  // The bitmap's words are X8R8G8B8, which SDL calls RGB888; the PNG gets
  // three bytes a pixel.
  TSurface Words(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(Picture.Pixels.data()), Picture.Width,
                                                    Picture.Height, 32, Picture.Width * 4,
                                                    SDL_PIXELFORMAT_RGB888));
  // Words borrows Picture's pixels and does not own them, so freeing it leaves the bitmap intact.
  // If wrapping failed, Rgb stays null too, and the one test below reports either failure.
  TSurface Rgb(Words ? SDL_ConvertSurfaceFormat(Words.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  if (!Rgb || IMG_SavePNG(Rgb.get(), File.c_str()) != 0)
    throw TLabError("run: cannot write PNG '" + File + "': " + SDL_GetError());
}
