#pragma once
#include <optional>

#include "platform/SplashWindow.h"
#include "render/Bitmap.h"

// The splash's client area as every backend shows it: black, the picture
// stretched over it keeping its aspect ratio, and the title line over that,
// which the backend draws with its system's text. Setting the picture or the
// label composes the area afresh, so a picture that comes after the label
// (one decoded in the background) keeps it.
class TSplashComposition {
public:
  // What a backend's splash window does with the composition.
  class TSurface {
  public:
    // Shows the client area without the title line: the picture layer.
    virtual void ShowPictureLayer(const TBitmap& Layer) = 0;
    // Draws the title line over what is shown.
    virtual void DrawLabel(const TSplashLabel& Label) = 0;

  protected:
    ~TSurface() = default;
  };

  TSplashComposition(int ClientWidth, int ClientHeight, TSurface& Surface);

  // An empty picture leaves the area black.
  void SetPicture(const TBitmap& Picture);
  void SetLabel(const TSplashLabel& Label);
  // Shows the whole composition again: the picture layer, then the label.
  void Compose();

private:
  TSurface& FSurface;
  TBitmap FLayer;
  std::optional<TSplashLabel> FLabel;
  bool FBare = false;  // the surface shows the picture layer and nothing over it
};
