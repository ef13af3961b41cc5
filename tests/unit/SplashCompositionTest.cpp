#include <gtest/gtest.h>

#include <string>

#include "platform/shared/SplashComposition.h"

namespace {

// Records what the composition shows, as a backend's surface would draw it:
// "P" for the picture layer, the label's text for a line drawn over it.
class TRecordingSurface : public TSplashComposition::TSurface {
public:
  void ShowPictureLayer(const TBitmap& Layer) override {
    Calls += "P";
    Shown = Layer;
  }
  void DrawLabel(const TSplashLabel& Label) override { Calls += Label.Text; }

  std::string Calls;
  TBitmap Shown;
};

TSplashLabel LabelOf(const char* Text) {
  TSplashLabel Label;
  Label.Text = Text;
  return Label;
}

}  // namespace

// Each step composes what is shown afresh where it has to: a line goes over
// the bare picture layer as it is, over an older line only after the layer,
// and a new picture keeps the line set before it.
TEST(SplashComposition, ShowsThePictureLayerAndTheLineOverItInOrder) {
  struct TCase {
    const char* Name;
    const char* Steps;  // p: a picture, 1 and 2: a label of that text, c: compose
    const char* Calls;
  };
  const TCase Cases[] = {
      {"picture, then line", "p1", "P1"},
      {"a second line replaces the first", "p12", "P1P2"},
      {"a picture after the line keeps it", "p1p", "P1P1"},
      {"a line before any picture lies over black", "1p", "P1P1"},
      {"composing shows both again", "p1c", "P1P1"},
      {"composing without a line shows the layer", "cc", "PP"},
  };
  for (const TCase& Case : Cases) {
    TRecordingSurface Surface;
    TSplashComposition Composition(4, 4, Surface);
    for (const char* Step = Case.Steps; *Step; ++Step) {
      if (*Step == 'p')
        Composition.SetPicture(TBitmap(2, 2));
      else if (*Step == 'c')
        Composition.Compose();
      else
        Composition.SetLabel(LabelOf(std::string(1, *Step).c_str()));
    }
    EXPECT_EQ(Surface.Calls, Case.Calls) << Case.Name;
  }
}

// The picture fills the client area's width or height keeping its shape,
// centred, with black around it; an empty picture leaves it all black.
TEST(SplashComposition, FitsThePictureKeepingItsShapeOnBlack) {
  TRecordingSurface Surface;
  TSplashComposition Composition(4, 4, Surface);
  TBitmap Wide(2, 1);
  Wide.Pixels = {0x00FFFFFF, 0x00FFFFFF};
  Composition.SetPicture(Wide);
  ASSERT_EQ(Surface.Shown.Width, 4);
  ASSERT_EQ(Surface.Shown.Height, 4);
  for (int Y = 0; Y < 4; ++Y)
    for (int X = 0; X < 4; ++X)
      EXPECT_EQ(Surface.Shown.Row(Y)[X], Y == 1 || Y == 2 ? 0x00FFFFFFu : 0u) << X << "," << Y;

  Composition.SetPicture(TBitmap());
  for (uint32_t Pixel : Surface.Shown.Pixels) EXPECT_EQ(Pixel, 0u);
}
