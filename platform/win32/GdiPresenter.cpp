/*
 * Composes the back buffer in a memory surface of the client's size, then copies that to the
 * window in one step, so no half-drawn picture is composed on screen. Present runs Compose, which
 * has Resize keep or remake the surface, and then Transfer; ShowAgain repeats the Transfer alone.
 * The DC, the surface and its pixel pointer live and die together, and a set FSurface is the sign
 * that there is something to show.
 */
#include "platform/win32/GdiPresenter.h"

namespace {

// A window's DC from GetDC, given back with ReleaseDC on every path.
class TWindowDc {
public:
  explicit TWindowDc(HWND Window) : FWindow(Window), FDc(GetDC(Window)) {}
  ~TWindowDc() {
    if (FDc) ReleaseDC(FWindow, FDc);
  }
  TWindowDc(const TWindowDc&) = delete;
  TWindowDc& operator=(const TWindowDc&) = delete;
  HDC Get() const { return FDc; }

private:
  HWND FWindow;
  HDC FDc;
};

}  // namespace

BITMAPINFO TopDownBitmapInfo(int Width, int Height) {
  BITMAPINFO Info{};
  Info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;  // negative: the first row is the top one
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  return Info;
}

TGdiPresenter::~TGdiPresenter() { Release(); }

void TGdiPresenter::Release() {
  if (FDc) {
    // GDI does not delete a bitmap that is selected into a DC, so the earlier one goes back in
    // before the surface is deleted below.
    if (FPrevious) SelectObject(FDc, FPrevious);
    DeleteDC(FDc);
  }
  if (FSurface) DeleteObject(FSurface);
  FDc = nullptr;
  FSurface = nullptr;
  FPrevious = nullptr;
  FBits = nullptr;
  FWidth = FHeight = 0;
}

bool TGdiPresenter::Resize(int Width, int Height) {
  if (FSurface && Width == FWidth && Height == FHeight) return true;
  Release();
  FDc = CreateCompatibleDC(nullptr);
  if (!FDc) return false;
  const BITMAPINFO Info = TopDownBitmapInfo(Width, Height);
  void* Bits = nullptr;
  FSurface = CreateDIBSection(FDc, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
  if (!FSurface) {
    // This drops the DC as well, so a failed attempt leaves nothing behind and the next
    // presentation starts afresh.
    Release();
    return false;
  }
  FPrevious = SelectObject(FDc, FSurface);
  FBits = static_cast<uint32_t*>(Bits);
  FWidth = Width;
  FHeight = Height;
  return true;
}

void TGdiPresenter::Present(HWND Window, const TBitmap& BackBuffer, const TRect& Picture, int ClientWidth,
                            int ClientHeight) {
  if (Compose(BackBuffer, Picture, ClientWidth, ClientHeight)) Transfer(Window);
}

bool TGdiPresenter::Compose(const TBitmap& BackBuffer, const TRect& Picture, int ClientWidth, int ClientHeight) {
  if (ClientWidth <= 0 || ClientHeight <= 0 || BackBuffer.Width <= 0 || BackBuffer.Height <= 0) return false;
  if (!Resize(ClientWidth, ClientHeight)) return false;
  // The picture may leave part of the client uncovered: in a client 1000 wide with a picture from
  // 100 to 900, this gives the black bars of 100 on either side.
  PatBlt(FDc, 0, 0, ClientWidth, ClientHeight, BLACKNESS);
  SetStretchBltMode(FDc, COLORONCOLOR);
  const BITMAPINFO Info = TopDownBitmapInfo(BackBuffer.Width, BackBuffer.Height);
  StretchDIBits(FDc, Picture.Left, Picture.Top, Picture.Right - Picture.Left, Picture.Bottom - Picture.Top, 0, 0,
                BackBuffer.Width, BackBuffer.Height, BackBuffer.Pixels.data(), &Info, DIB_RGB_COLORS, SRCCOPY);
  return true;
}

void TGdiPresenter::ShowAgain(HWND Window) {
  if (FSurface) Transfer(Window);
}

void TGdiPresenter::Transfer(HWND Window) {
  const TWindowDc Target(Window);
  if (Target.Get()) BitBlt(Target.Get(), 0, 0, FWidth, FHeight, FDc, 0, 0, SRCCOPY);
}
