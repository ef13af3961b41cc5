#pragma once
#include "render/Canvas.h"

// The game's canvas with every pen Factor times as wide: the game's own
// shapes and text, drawn on a picture larger than the playfield, keep the
// weight they have on screen.
class TWideCanvas : public TCanvas {
public:
  TWideCanvas(TBitmap& Target, int Factor) : TCanvas(Target), FFactor(Factor) {}
  void SetPenWidth(int Width) override { TCanvas::SetPenWidth(Width * FFactor); }

private:
  int FFactor;
};
