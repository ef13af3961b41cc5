#include "render/Scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "render/GlowShape.h"
#include "render/Rounding.h"
#include "render/ScenePalette.h"
#include "render/SceneShapes.h"
#include "render/SegmentFont.h"

namespace {

constexpr std::u16string_view CreditText = u"\u00A9 2026 GRAVLITHS";
constexpr double IntroSeconds = 1.4;
// The intro's line starts a tenth of the width in from either side.
constexpr double SweepStartInset = PlayfieldWidth / 10.0;
constexpr int SweepY = PlayfieldHeight / 2;
constexpr double ShipScale = 15;

double Frac(double V) { return V - std::trunc(V); }

// The low byte of a rounded colour component, rounded in 64 bits so that any
// component keeps its low byte.
uint32_t ComponentByte(double V) { return static_cast<uint32_t>(static_cast<int64_t>(std::nearbyint(V)) & 0xFF); }

TColor ComputedColor(double R, double G, double B) {
  return ComponentByte(R) | ComponentByte(G) << 8 | ComponentByte(B) << 16;
}

// A number written as printf's "%.Nd" would, after a fixed prefix, into a
// buffer of its own: the score line allocates nothing.
class TNumberText {
public:
  TNumberText(std::u16string_view Prefix, int64_t Value, int MinDigits) {
    for (char16_t Ch : Prefix) FChars[FLength++] = Ch;
    if (Value < 0) FChars[FLength++] = u'-';
    const uint64_t Magnitude = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    char Digits[20];
    const char* End = std::to_chars(Digits, Digits + sizeof Digits, Magnitude).ptr;
    for (int Pad = MinDigits - static_cast<int>(End - Digits); Pad > 0; --Pad) FChars[FLength++] = u'0';
    for (const char* D = Digits; D != End; ++D) FChars[FLength++] = static_cast<char16_t>(*D);
  }
  std::u16string_view View() const { return {FChars, FLength}; }

private:
  char16_t FChars[32];
  size_t FLength = 0;
};

void DrawGravliths(const TWorld& W, TCanvas& Canvas) {
  for (const TGravlith& G : W.FGravliths)
    if (G.Active)
      DrawShape(Canvas, GravlithShapes[static_cast<size_t>(G.ShapeType)], G.Pos, G.Angle, G.Radius, true,
                Palette::GravlithGlow, Palette::GravlithLine);
}

void DrawSaucer(const TWorld& W, TCanvas& Canvas) {
  if (!W.FUFO.Active) return;
  DrawShape(Canvas, UFOBodyShape, W.FUFO.Pos, 0, W.FUFO.Radius, false, Palette::SaucerGlow, Palette::White);
  DrawShape(Canvas, UFOCabinShape, W.FUFO.Pos, 0, W.FUFO.Radius, false, Palette::SaucerGlow, Palette::White);
}

// While invulnerable the ship blinks at 12 Hz, hidden for the first 35 % of
// each period; its flame flickers at 30 Hz, shown for the last 60 %.
void DrawShip(const TWorld& W, TCanvas& Canvas) {
  const TPlayer& P = W.FPlayer;
  if (W.FAttractMode || !P.Alive) return;
  if (!(P.InvulnTimer <= 0 || Frac(W.FGameTime * 12) > 0.35)) return;
  DrawShape(Canvas, ShipShape, P.Pos, P.Angle, ShipScale, true, Palette::ShipGlow, Palette::White);
  if (P.Thrusting && Frac(W.FGameTime * 30) > 0.4)
    DrawShape(Canvas, FlameShape, P.Pos, P.Angle, ShipScale, false, Palette::FlameGlow, Palette::White);
}

void DrawDisc(TCanvas& Canvas, TVec2 Centre, double Radius, TColor Color) {
  Canvas.SetBrushColor(Color);
  Canvas.SetPenColor(Color);
  Canvas.Ellipse(RoundToInt(Centre.X - Radius), RoundToInt(Centre.Y - Radius), RoundToInt(Centre.X + Radius),
                 RoundToInt(Centre.Y + Radius));
}

// The pen width is the one the shapes before left behind.
void DrawShots(const TWorld& W, TCanvas& Canvas) {
  for (const TBullet& B : W.FBullets) {
    if (!B.Active) continue;
    DrawDisc(Canvas, B.Pos, 4, Palette::ShotDisc);
    DrawDisc(Canvas, B.Pos, 2, Palette::White);
  }
}

// Pale ice blue at birth, fading to black; debris is a 20-pixel stroke.
void DrawParticles(const TWorld& W, TCanvas& Canvas) {
  for (const TParticle& P : W.FParticles) {
    if (!P.Active) continue;
    const double F = P.Life / P.MaxLife;
    const TColor Color = ComputedColor(220 * F, 245 * F, 255 * F);
    if (P.IsDebris) {
      const double DX = 10 * std::cos(P.Angle), DY = 10 * std::sin(P.Angle);
      Canvas.SetPenColor(Color);
      Canvas.SetPenWidth(2);
      Canvas.MoveTo(RoundToInt(P.Pos.X - DX), RoundToInt(P.Pos.Y - DY));
      Canvas.LineTo(RoundToInt(P.Pos.X + DX), RoundToInt(P.Pos.Y + DY));
    } else {
      Canvas.SetPixel(RoundToInt(P.Pos.X), RoundToInt(P.Pos.Y), Color);
    }
  }
}

void DrawScoreLine(const TWorld& W, TCanvas& Canvas) {
  DrawSegText(Canvas, TNumberText(u"", W.FScore, 2).View(), 40, 22, 16, Palette::White);
  DrawSegText(Canvas, TNumberText(u"HIGH ", W.FHighScore, 2).View(), 417, 22, 13, Palette::ScoreInfo);
  DrawSegText(Canvas, TNumberText(u"L", W.FLevel, 1).View(), 934, 22, 14, Palette::ScoreInfo);
}

void DrawLives(const TWorld& W, TCanvas& Canvas) {
  for (int32_t I = 0; I < W.FLives; ++I)
    DrawShape(Canvas, ShipShape, {52.0 + 24.0 * I, 76}, -std::numbers::pi / 2, 11, true, Palette::SaucerGlow,
              Palette::White);
}

// A line through the middle that widens to the full width while it thins and
// cools from white to sky blue; the credit line shrinks towards the bottom.
void DrawIntroSweep(const TWorld& W, TCanvas& Canvas) {
  const double P = 1 - W.FGameTime / IntroSeconds;
  Canvas.SetPenColor(ComputedColor(175 * P + 80, 75 * P + 180, 255));
  Canvas.SetPenWidth(std::max(1, RoundToInt(4 * P)));
  Canvas.MoveTo(RoundToInt(SweepStartInset * P), SweepY);
  Canvas.LineTo(RoundToInt(PlayfieldWidth - SweepStartInset * P), SweepY);
  DrawGlowText(Canvas, CreditText, 367 - 180 * P, 370 + 320 * (1 - P) * (1 - P), 12 + 14 * P, Palette::IntroCreditGlow,
               Palette::White);
}

bool PromptShown(const TWorld& W) { return Frac(W.FGameTime * 1.5) > 0.3; }

void DrawTitleScreen(const TWorld& W, TCanvas& Canvas) {
  DrawGlowText(Canvas, u"GRAVLITHS", 317, 220, 30, Palette::TitleGlow, Palette::White);
  if (PromptShown(W)) DrawSegText(Canvas, u"PRESS ENTER OR SPACE", 292, 420, 15, Palette::White);
  DrawSegText(Canvas, u"ARROWS  SPACE  H-HYPERSPACE", 277, 650, 12, Palette::Controls);
  const double K = 0.75 + 0.25 * std::sin(3 * W.FGameTime);
  DrawGlowText(Canvas, CreditText, 367, 712, 12, Palette::TitleCreditGlow, ComputedColor(190 * K, 230 * K, 255 * K));
}

void DrawGameOver(const TWorld& W, TCanvas& Canvas) {
  DrawGlowText(Canvas, u"GAME OVER", 357, 310, 24, Palette::TitleGlow, Palette::White);
  if (PromptShown(W)) DrawSegText(Canvas, u"PRESS ENTER TO PLAY AGAIN", 277, 390, 14, Palette::PlayAgain);
}

// Texts of the pause notice and their sizes, those of the game-over screen,
// with the same gap between the heading and the prompt.
constexpr std::u16string_view PausedText = u"PAUSED";
constexpr std::u16string_view ContinueText = u"P TO CONTINUE";
constexpr double PausedSize = 24;
constexpr double ContinueSize = 14;
constexpr double PromptGap = 32;
// The heading's cells, 2 * PausedSize high, centred on the playfield.
constexpr double PausedY = PlayfieldHeight / 2.0 - PausedSize;
constexpr double ContinueY = PausedY + 2 * PausedSize + PromptGap;

double CentredX(std::u16string_view Text, double Size) {
  return PlayfieldWidth / 2.0 - SegTextWidth(Text.size(), Size) / 2;
}

void DrawOverlay(const TWorld& W, TCanvas& Canvas) {
  if (W.FAttractMode) {
    if (W.FGameTime < IntroSeconds)
      DrawIntroSweep(W, Canvas);
    else
      DrawTitleScreen(W, Canvas);
  } else if (W.FGameOver) {
    DrawGameOver(W, Canvas);
  }
}

}  // namespace

// Later steps cover earlier ones.
void RenderScene(const TWorld& World, TCanvas& Canvas) {
  Canvas.SetBrushColor(Palette::Black);
  Canvas.FillRect({0, 0, PlayfieldWidth, PlayfieldHeight});
  DrawGravliths(World, Canvas);
  DrawSaucer(World, Canvas);
  DrawShip(World, Canvas);
  DrawShots(World, Canvas);
  DrawParticles(World, Canvas);
  DrawScoreLine(World, Canvas);
  DrawLives(World, Canvas);
  DrawOverlay(World, Canvas);
}

void DrawPauseNotice(TCanvas& Canvas) {
  DrawGlowText(Canvas, PausedText, CentredX(PausedText, PausedSize), PausedY, PausedSize, Palette::TitleGlow,
               Palette::White);
  DrawSegText(Canvas, ContinueText, CentredX(ContinueText, ContinueSize), ContinueY, ContinueSize, Palette::PlayAgain);
}
