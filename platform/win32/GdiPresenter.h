#pragma once
#include <windows.h>

#include "render/Bitmap.h"
#include "render/Rect.h"

// Shows the back buffer in a window through GDI: a 32-bit top-down DIB
// section of the client's size is the composition surface; it is cleared to
// black, the back buffer is stretched into the picture rectangle with
// COLORONCOLOR (pixels picked, never blended), and the whole surface goes to
// the window's DC in one BitBlt.
class TGdiPresenter {
public:
  TGdiPresenter() = default;
  ~TGdiPresenter();
  TGdiPresenter(const TGdiPresenter&) = delete;
  TGdiPresenter& operator=(const TGdiPresenter&) = delete;

  // One presentation into a client area of this size; nothing for an empty
  // one. The surface is made again only when the size changes.
  void Present(HWND Window, const TBitmap& BackBuffer, const TRect& Picture, int ClientWidth, int ClientHeight);
  // The composition alone, without the transfer; false when nothing could
  // be composed.
  bool Compose(const TBitmap& BackBuffer, const TRect& Picture, int ClientWidth, int ClientHeight);
  // The last composed picture once more, unscaled, as it was.
  void ShowAgain(HWND Window);

  int SurfaceWidth() const { return FWidth; }
  int SurfaceHeight() const { return FHeight; }
  // The surface's pixels, X8R8G8B8 rows from the top; nullptr before the
  // first presentation. GDI may still be writing them until GdiFlush.
  const uint32_t* SurfacePixels() const { return FBits; }

private:
  bool Resize(int Width, int Height);
  void Release();
  void Transfer(HWND Window);

  HDC FDc = nullptr;
  HBITMAP FSurface = nullptr;
  HGDIOBJ FPrevious = nullptr;  // what FDc held before the surface
  uint32_t* FBits = nullptr;
  int FWidth = 0;
  int FHeight = 0;
};

// The header of a 32-bit top-down DIB of this size.
BITMAPINFO TopDownBitmapInfo(int Width, int Height);
