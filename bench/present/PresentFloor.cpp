// The floor of the game's presentation, for bench/vsync.sh: a window of the
// playfield's size that does nothing but present the title screen's picture
// the way the game's SDL window does (a streaming X8R8G8B8 texture, uploaded
// whole, cleared to black, copied to the client with nearest scaling, in step
// with the display unless SDL_RENDER_VSYNC=0), in the game's frame loop: the
// events, one presentation, a 1 ms sleep. Ends on Esc or a quit request.
#include <SDL.h>

#include <cstdio>

#include "game/World.h"
#include "render/Canvas.h"
#include "render/Scene.h"

constexpr const char* kCaption = "gravliths present floor";

int main(int, char**) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "present floor: no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* Window = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PlayfieldWidth,
                                        PlayfieldHeight, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* Renderer = Window ? SDL_CreateRenderer(Window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  SDL_Texture* Texture = Renderer ? SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                                      PlayfieldWidth, PlayfieldHeight)
                                  : nullptr;
  if (!Texture) {
    std::fprintf(stderr, "present floor: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetTextureScaleMode(Texture, SDL_ScaleModeNearest);

  TWorld World;
  World.FAttractMode = true;
  World.FGameTime = 2;  // the title screen, past the intro
  TBitmap Back(PlayfieldWidth, PlayfieldHeight);
  TCanvas Canvas(Back);
  RenderScene(World, Canvas);

  for (bool Running = true; Running;) {
    SDL_Event Event;
    while (SDL_PollEvent(&Event))
      if (Event.type == SDL_QUIT || (Event.type == SDL_KEYDOWN && Event.key.keysym.sym == SDLK_ESCAPE)) Running = false;
    int Width = 0, Height = 0;
    SDL_GetRendererOutputSize(Renderer, &Width, &Height);
    SDL_UpdateTexture(Texture, nullptr, Back.Pixels.data(), Back.Width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    const SDL_Rect Client{0, 0, Width, Height};
    SDL_RenderCopy(Renderer, Texture, nullptr, &Client);
    SDL_RenderPresent(Renderer);
    SDL_Delay(1);
  }
  SDL_DestroyTexture(Texture);
  SDL_DestroyRenderer(Renderer);
  SDL_DestroyWindow(Window);
  SDL_Quit();
  return 0;
}
