#include "render/PictureStretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The source pixels one target pixel covers along an axis, with the share of
// each; the shares add up to 1.
struct TSpan {
  int First = 0;
  std::vector<float> Weights;
};

std::vector<TSpan> Spans(int SourceSize, int TargetSize) {
  std::vector<TSpan> Result(static_cast<size_t>(TargetSize));
  const double Scale = static_cast<double>(SourceSize) / TargetSize;
  for (int I = 0; I < TargetSize; ++I) {
    const double From = I * Scale, To = std::min((I + 1) * Scale, static_cast<double>(SourceSize));
    TSpan& Span = Result[static_cast<size_t>(I)];
    Span.First = static_cast<int>(From);
    for (int S = Span.First; S < To; ++S)
      Span.Weights.push_back(
          static_cast<float>((std::min(To, S + 1.0) - std::max(From, static_cast<double>(S))) / (To - From)));
  }
  return Result;
}

// A blended channel back to a byte: rounded in float (ties to even), kept to 0..255.
uint32_t Channel(float Value) { return static_cast<uint32_t>(std::clamp(std::nearbyint(Value), 0.0f, 255.0f)); }

}  // namespace

void StretchPicture(const TBitmap& Source, TBitmap& Target, const TRect& Dest) {
  const int W = Dest.Right - Dest.Left, H = Dest.Bottom - Dest.Top;
  if (W <= 0 || H <= 0 || Source.Width <= 0 || Source.Height <= 0) return;
  const std::vector<TSpan> Columns = Spans(Source.Width, W), Rows = Spans(Source.Height, H);
  // One row of the picture at a time: the covered source rows blended down
  // into Blend (three channels a pixel), then the row's columns averaged.
  std::vector<float> Blend(static_cast<size_t>(Source.Width) * 3);
  for (int Y = 0; Y < H; ++Y) {
    std::fill(Blend.begin(), Blend.end(), 0.0f);
    const TSpan& Row = Rows[static_cast<size_t>(Y)];
    for (size_t K = 0; K < Row.Weights.size(); ++K) {
      const uint32_t* Pixels = Source.Row(Row.First + static_cast<int>(K));
      const float Weight = Row.Weights[K];
      for (int X = 0; X < Source.Width; ++X) {
        float* Out = &Blend[static_cast<size_t>(X) * 3];
        Out[0] += Weight * static_cast<float>((Pixels[X] >> 16) & 0xFF);
        Out[1] += Weight * static_cast<float>((Pixels[X] >> 8) & 0xFF);
        Out[2] += Weight * static_cast<float>(Pixels[X] & 0xFF);
      }
    }
    uint32_t* Out = Target.Row(Dest.Top + Y) + Dest.Left;
    for (int X = 0; X < W; ++X) {
      const TSpan& Column = Columns[static_cast<size_t>(X)];
      float R = 0, G = 0, B = 0;
      for (size_t K = 0; K < Column.Weights.size(); ++K) {
        const float* In = &Blend[static_cast<size_t>(Column.First + static_cast<int>(K)) * 3];
        R += Column.Weights[K] * In[0];
        G += Column.Weights[K] * In[1];
        B += Column.Weights[K] * In[2];
      }
      Out[X] = (Channel(R) << 16) | (Channel(G) << 8) | Channel(B);
    }
  }
}
