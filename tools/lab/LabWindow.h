#pragma once
#include "platform/headless/HeadlessPlatform.h"

// The lab's game window: the headless one without the picture it would show.
// The lab writes the back buffer itself, and composing the client area would
// copy the whole buffer every frame, costing the run more than the drawing.
class TLabWindow : public THeadlessWindow {
public:
  void Present(const TBitmap&, const TRect&) override {}
};
