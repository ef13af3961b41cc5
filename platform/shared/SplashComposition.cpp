#include "platform/shared/SplashComposition.h"

#include <algorithm>

#include "render/PictureStretch.h"
#include "render/Presentation.h"

TSplashComposition::TSplashComposition(int ClientWidth, int ClientHeight, TSurface& Surface)
    : FSurface(Surface), FLayer(ClientWidth, ClientHeight) {}

void TSplashComposition::SetPicture(const TBitmap& Picture) {
  std::fill(FLayer.Pixels.begin(), FLayer.Pixels.end(), 0u);
  StretchPicture(Picture, FLayer, FitRect(Picture.Width, Picture.Height, FLayer.Width, FLayer.Height));
  Compose();
}

void TSplashComposition::SetLabel(const TSplashLabel& Label) {
  FLabel = Label;
  // Over a bare picture layer the line is simply drawn; over an older line
  // the layer comes first.
  if (!FBare) FSurface.ShowPictureLayer(FLayer);
  FSurface.DrawLabel(*FLabel);
  FBare = false;
}

void TSplashComposition::Compose() {
  FSurface.ShowPictureLayer(FLayer);
  FBare = !FLabel;
  if (FLabel) FSurface.DrawLabel(*FLabel);
}
