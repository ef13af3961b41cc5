#include "app/uSplash.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "app/PictureLimits.h"
#include "app/Resources.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "render/Rounding.h"

namespace {

constexpr TColor TitleColor = 0x00FFF55A;
constexpr int TitleInset = 20;  // between the title line and each side

}  // namespace

std::string SplashTitleText(std::string_view AGameTitle, std::string_view AVersion) {
  std::string Title(AGameTitle);
  for (char& C : Title)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return Title + "  -  v" + std::string(AVersion);
}

std::unique_ptr<TSplashForm> TSplashForm::CreateSplash(TPlatform& Platform, std::string_view AGameTitle,
                                                       std::string_view AVersion, uint32_t ADurationMs) {
  return std::unique_ptr<TSplashForm>(new TSplashForm(Platform, AGameTitle, AVersion, ADurationMs));
}

TSplashForm::TSplashForm(TPlatform& Platform, std::string_view AGameTitle, std::string_view AVersion,
                         uint32_t ADurationMs)
    : FPlatform(Platform), FTimer(Platform) {
  // The platform's splash window has no border, stays on top, is centred and
  // black, and has the client size; its clicks and keys come to HandleEvent.
  FWindow = FPlatform.CreateSplashWindow(AGameTitle, ClientWidth, ClientHeight);
  if (!FWindow) return;
  LoadPicture();

  // The label lies above the picture, transparent, its text centred.
  FLblTitle.Bounds.Left = TitleInset;
  FLblTitle.Bounds.Top = RoundToInt(ClientHeight * 0.905);
  FLblTitle.Bounds.Right = ClientWidth - TitleInset;
  FLblTitle.Bounds.Bottom = FLblTitle.Bounds.Top + 36;
  FLblTitle.Text = SplashTitleText(AGameTitle, AVersion);
  FLblTitle.FontName = "Segoe UI";
  FLblTitle.FontPoints = 15;
  FLblTitle.Bold = true;
  FLblTitle.Color = TitleColor;
  FWindow->SetLabel(FLblTitle);

  FTimer.Interval = ADurationMs;
  FTimer.OnTimer = [this] { CloseOnTimer(); };
  FTimer.SetEnabled(true);
}

// The embedded picture, else "splash.png" beside the executable, else none;
// a picture that cannot be decoded, or is beyond the limits, counts as none.
void TSplashForm::LoadPicture() {
  TBitmap Png;
  // A platform that decodes in the background shows black until it is done.
  const auto Decode = [&](std::span<const uint8_t> Encoded) {
    if (IsPictureWithinLimits(Encoded))
      FPicturePending = !FPlatform.DecodePicture(Encoded, Png) && FPlatform.DecodingPicture();
  };
  if (const auto Resource = FindEmbeddedResource("SPLASH_IMG")) {
    Decode(*Resource);
  } else if (const std::string Folder = FPlatform.ExecutableFolder(); !Folder.empty()) {
    // The folder is UTF-8: a path made from a plain string would be read in
    // the ANSI code page on Windows, and miss a folder with other letters.
    const std::filesystem::path File =
        std::filesystem::path(std::u8string(Folder.begin(), Folder.end())) / "splash.png";
    if (const auto Bytes = ReadFileOfAtMost(File, MaxPictureFileBytes)) Decode(*Bytes);
  }
  // The picture is shown opaque: each pixel's colour as it is stored,
  // whatever its opacity.
  for (uint32_t& Pixel : Png.Pixels) Pixel &= 0x00FFFFFFu;
  FImage = std::move(Png);
  FWindow->SetPicture(FImage);
}

bool TSplashForm::BeginModal() {
  if (!FWindow) return false;
  FWindow->Show();
  return true;
}

bool TSplashForm::ModalStep() {
  TEvent Event;
  const bool Came = FPlatform.WaitEvent(Event, FTimer.MillisecondsLeft());
  if (FPicturePending && !FPlatform.DecodingPicture()) {
    LoadPicture();
    FWindow->Paint();
  }
  if (Came) HandleEvent(Event);
  FTimer.Check();
  return FModalResult == mrNone;
}

void TSplashForm::HandleEvent(const TEvent& Event) {
  switch (Event.Kind) {
    case TEvent::KeyDown: CloseOnKey(Event.Key); break;
    case TEvent::Click:
    case TEvent::Close: CloseOnClick(); break;  // closing the splash only dismisses it
    case TEvent::Paint: FWindow->Paint(); break;
    case TEvent::Quit:
      FTimer.SetEnabled(false);
      FModalResult = mrCancel;
      break;
    case TEvent::Resize:
    case TEvent::Deactivate:
    case TEvent::Screen: break;
  }
}

void TSplashForm::CloseOnTimer() { Dismiss(); }

void TSplashForm::CloseOnClick() { Dismiss(); }

void TSplashForm::CloseOnKey(int Key) {
  if (Key == vkReturn || Key == vkEscape || Key == vkSpace) Dismiss();
}

void TSplashForm::Dismiss() {
  FTimer.SetEnabled(false);
  FModalResult = mrOk;
}
