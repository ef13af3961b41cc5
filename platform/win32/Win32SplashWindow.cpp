#include "platform/win32/Win32SplashWindow.h"

#include <cstring>

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowMessages.h"
#include "platform/win32/WindowObject.h"

namespace {

constexpr int LabelDotsPerInch = 96;
constexpr int PointsPerInch = 72;

// The font the title line is drawn in: the face asked for at its size in
// points at 96 dots per inch; the system's font mapper puts the nearest
// sans-serif face in where that one is missing.
HFONT CreateLabelFont(const TSplashLabel& Label) {
  LOGFONTW Font{};
  Font.lfHeight = -MulDiv(Label.FontPoints, LabelDotsPerInch, PointsPerInch);  // negative: the glyphs' own height
  Font.lfWeight = Label.Bold ? FW_BOLD : FW_NORMAL;
  Font.lfCharSet = DEFAULT_CHARSET;
  Font.lfOutPrecision = OUT_TT_PRECIS;
  Font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  Font.lfQuality = ANTIALIASED_QUALITY;
  Font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  const std::wstring Face = WideFromUtf8(Label.FontName);
  wcsncpy(Font.lfFaceName, Face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&Font);
}

}  // namespace

TWin32SplashWindow::TWin32SplashWindow(TWin32Platform& Platform, std::string_view Caption, int ClientWidth,
                                       int ClientHeight)
    : FPlatform(Platform), FWidth(ClientWidth), FHeight(ClientHeight), FComposition(ClientWidth, ClientHeight, *this) {
  FDc = CreateCompatibleDC(nullptr);
  const BITMAPINFO Info = TopDownBitmapInfo(ClientWidth, ClientHeight);
  void* Bits = nullptr;
  if (FDc) FSurface = CreateDIBSection(FDc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (!FSurface) return;
  FPrevious = SelectObject(FDc, FSurface);
  FBits = static_cast<uint32_t*>(Bits);
  FComposition.Compose();
  // A popup has no frame: the window is its client area.
  FWindow = CreateWindowExW(WS_EX_TOPMOST, TWin32Platform::SplashWindowClass, WideFromUtf8(Caption).c_str(), WS_POPUP,
                            0, 0, ClientWidth, ClientHeight, nullptr, nullptr, Platform.Instance(), this);
  if (FWindow) CenterOnPrimaryScreen(FWindow);
}

TWin32SplashWindow::~TWin32SplashWindow() {
  if (FWindow) DestroyWindow(FWindow);
  if (FDc) {
    if (FPrevious) SelectObject(FDc, FPrevious);
    DeleteDC(FDc);
  }
  if (FSurface) DeleteObject(FSurface);
}

void TWin32SplashWindow::ShowPictureLayer(const TBitmap& Layer) {
  if (!FBits) return;
  GdiFlush();  // GDI is done with the surface before it is written directly
  std::memcpy(FBits, Layer.Pixels.data(), Layer.Pixels.size() * sizeof(uint32_t));
}

void TWin32SplashWindow::DrawLabel(const TSplashLabel& Label) {
  if (!FBits) return;
  const HFONT Font = CreateLabelFont(Label);
  if (!Font) return;
  const HGDIOBJ OldFont = SelectObject(FDc, Font);
  SetBkMode(FDc, TRANSPARENT);
  SetTextColor(FDc, Label.Color);  // the game's colours are COLORREFs already: red in the low byte
  RECT Box{Label.Bounds.Left, Label.Bounds.Top, Label.Bounds.Right, Label.Bounds.Bottom};
  const std::wstring Text = WideFromUtf8(Label.Text);
  DrawTextW(FDc, Text.c_str(), static_cast<int>(Text.size()), &Box, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(FDc, OldFont);
  DeleteObject(Font);
  GdiFlush();  // the text is in the surface before anyone reads it
}

void TWin32SplashWindow::Show() {
  if (!FWindow) return;
  ShowWindow(FWindow, SW_SHOW);
  SetForegroundWindow(FWindow);
  UpdateWindow(FWindow);
}

void TWin32SplashWindow::Paint() {
  if (!FWindow) return;
  if (const HDC Target = GetDC(FWindow)) {
    Transfer(Target);
    ReleaseDC(FWindow, Target);
  }
}

void TWin32SplashWindow::Transfer(HDC Target) { BitBlt(Target, 0, 0, FWidth, FHeight, FDc, 0, 0, SRCCOPY); }

LRESULT CALLBACK TWin32SplashWindow::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  return DispatchToWindowObject<TWin32SplashWindow, &TWin32SplashWindow::FWindow, &TWin32SplashWindow::OnMessage>(
      Window, Message, WParam, LParam);
}

LRESULT TWin32SplashWindow::OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      if (const HDC Target = BeginPaint(FWindow, &Paint)) Transfer(Target);
      EndPaint(FWindow, &Paint);
      break;
    }
  }
  // Closing the splash (Alt+F4, the task bar) comes as a close request,
  // which dismisses it like a click; the game window follows.
  return PassOnMessage(FPlatform, FWindow, Message, WParam, LParam);
}
