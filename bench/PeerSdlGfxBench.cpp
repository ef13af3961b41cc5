// The scene as an SDL programmer would draw it: the very primitives that
// RenderScene issues for the busiest frame, with the same widths, colours and
// counts, drawn by SDL2_gfx into a 1024 x 768 surface through SDL's software
// renderer.
#include <SDL.h>
#include <SDL2_gfxPrimitives.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BusyWorld.h"
#include "render/Scene.h"
#include "tests/toolkit/RecordingCanvas.h"

namespace {

struct TRgb {
  Uint8 R, G, B;
};
// The lowest byte of a TColor is red, the next green, the third blue; the casts drop everything
// above each byte. 0x804020 thus gives R 0x20, G 0x40 and B 0x80.
TRgb RgbOf(TColor Color) {
  return {static_cast<Uint8>(Color), static_cast<Uint8>(Color >> 8), static_cast<Uint8>(Color >> 16)};
}

// Coordinates are narrowed to 16 bits and the width to 8, so a pen must stay within 255. Widths of
// zero or less are drawn one pixel wide.
void Line(SDL_Renderer* R, TPoint A, TPoint B, int Width, TColor Color) {
  const TRgb C = RgbOf(Color);
  if (Width > 1)
    thickLineRGBA(R, static_cast<Sint16>(A.X), static_cast<Sint16>(A.Y), static_cast<Sint16>(B.X),
                  static_cast<Sint16>(B.Y), static_cast<Uint8>(Width), C.R, C.G, C.B, 255);
  else
    lineRGBA(R, static_cast<Sint16>(A.X), static_cast<Sint16>(A.Y), static_cast<Sint16>(B.X), static_cast<Sint16>(B.Y),
             C.R, C.G, C.B, 255);
}

// An outline: wide pens as one thick line per edge, the one-pixel pen as
// SDL2_gfx's polygon for closed shapes and single lines for open ones.
void Outline(SDL_Renderer* R, const TCanvasCall& Call, bool Closed, std::vector<Sint16>& Xs, std::vector<Sint16>& Ys) {
  const std::vector<TPoint>& P = Call.Points;
  if (Closed && Call.PenWidth == 1) {
    // Clearing keeps the capacity, so the two scratch arrays stop allocating once they have held
    // the longest outline.
    Xs.clear();
    Ys.clear();
    for (const TPoint& Point : P) {
      Xs.push_back(static_cast<Sint16>(Point.X));
      Ys.push_back(static_cast<Sint16>(Point.Y));
    }
    const TRgb C = RgbOf(Call.PenColor);
    polygonRGBA(R, Xs.data(), Ys.data(), static_cast<int>(P.size()), C.R, C.G, C.B, 255);
    return;
  }
  for (size_t I = 0; I + 1 < P.size(); ++I) Line(R, P[I], P[I + 1], Call.PenWidth, Call.PenColor);
  // back() and front() need at least one point, so a closed call must not come with an empty list.
  if (Closed) Line(R, P.back(), P.front(), Call.PenWidth, Call.PenColor);
}

// Draws the calls in recorded order, since later ones paint over earlier ones. Pen carries the
// position from a MoveTo through the LineTo calls after it; Xs and Ys are only scratch space for
// Outline.
void Replay(SDL_Renderer* R, const std::vector<TCanvasCall>& Calls, std::vector<Sint16>& Xs, std::vector<Sint16>& Ys) {
  TPoint Pen;
  for (const TCanvasCall& Call : Calls) {
    switch (Call.Op) {
      // Clears the whole surface; the recorded rectangle's bounds are not read.
      case TCanvasOp::FillRect: {
        const TRgb C = RgbOf(Call.BrushColor);
        SDL_SetRenderDrawColor(R, C.R, C.G, C.B, 255);
        SDL_RenderClear(R);
        break;
      }
      case TCanvasOp::Polygon: Outline(R, Call, true, Xs, Ys); break;
      case TCanvasOp::Polyline: Outline(R, Call, false, Xs, Ys); break;
      case TCanvasOp::Ellipse: {
        // The two points are opposite corners of the bounding box. X from 100 to 106 gives centre
        // 103 and radius 3; the radius comes from the width alone.
        const TPoint A = Call.Points[0], B = Call.Points[1];
        const TRgb C = RgbOf(Call.BrushColor);
        filledCircleRGBA(R, static_cast<Sint16>((A.X + B.X) / 2), static_cast<Sint16>((A.Y + B.Y) / 2),
                         static_cast<Sint16>((B.X - A.X) / 2), C.R, C.G, C.B, 255);
        break;
      }
      case TCanvasOp::MoveTo: Pen = Call.Points[0]; break;
      case TCanvasOp::LineTo:
        Line(R, Pen, Call.Points[0], Call.PenWidth, Call.PenColor);
        Pen = Call.Points[0];
        break;
      case TCanvasOp::SetPixel: {
        const TRgb C = RgbOf(Call.PixelColor);
        pixelRGBA(R, static_cast<Sint16>(Call.Points[0].X), static_cast<Sint16>(Call.Points[0].Y), C.R, C.G, C.B, 255);
        break;
      }
    }
  }
}

}  // namespace

static void BM_Peer_SDL2gfx_Busy(benchmark::State& State) {
  // The scene is recorded once, before the timed loop, so building it costs the measurement
  // nothing.
  TRecordingCanvas Recorder;
  RenderScene(BusySceneWorld(), Recorder);
  SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormat(0, PlayfieldWidth, PlayfieldHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* Renderer = Surface ? SDL_CreateSoftwareRenderer(Surface) : nullptr;
  // Catches a failure of either creation. The surface may be null here, which SDL_FreeSurface
  // accepts.
  if (!Renderer) {
    State.SkipWithError(SDL_GetError());
    SDL_FreeSurface(Surface);
    return;
  }
  std::vector<Sint16> Xs, Ys;
  Xs.reserve(16);
  Ys.reserve(16);
  for (auto _ : State) {
    Replay(Renderer, Recorder.Calls, Xs, Ys);
    // SDL may queue draw commands; flushing makes their rasterizing fall inside the iteration that
    // issued them.
    SDL_RenderFlush(Renderer);
    benchmark::DoNotOptimize(Surface->pixels);
    benchmark::ClobberMemory();
  }
  State.counters["primitives"] = static_cast<double>(Recorder.Calls.size());
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(Renderer);
  SDL_FreeSurface(Surface);
}
BENCHMARK(BM_Peer_SDL2gfx_Busy);
