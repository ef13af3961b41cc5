#pragma once
#include <windows.h>

#include <string>

#include "platform/SplashWindow.h"
#include "platform/shared/SplashComposition.h"
#include "platform/win32/GdiPresenter.h"

class TWin32Platform;

// The splash: a borderless, always-on-top window centred on the screen. Its
// client area is composed once in a DIB section (the picture, then the title
// line drawn over it by GDI) and copied to the window whenever it is shown
// or uncovered.
class TWin32SplashWindow : public TSplashWindow, private TSplashComposition::TSurface {
public:
  // Creates the window, hidden; Handle() is null when that failed.
  TWin32SplashWindow(TWin32Platform& Platform, std::string_view Caption, int ClientWidth, int ClientHeight);
  ~TWin32SplashWindow() override;
  TWin32SplashWindow(const TWin32SplashWindow&) = delete;
  TWin32SplashWindow& operator=(const TWin32SplashWindow&) = delete;

  void SetPicture(const TBitmap& Picture) override { FComposition.SetPicture(Picture); }
  void SetLabel(const TSplashLabel& Label) override { FComposition.SetLabel(Label); }
  void Show() override;
  void Paint() override;

  HWND Handle() const { return FWindow; }
  // Copies the composed client area to Target at its origin: to the window
  // when it is painted.
  void Transfer(HDC Target);

  static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

private:
  LRESULT OnMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  void ShowPictureLayer(const TBitmap& Layer) override;
  // Like a transparent label: the text centred in its box from the top,
  // clipped to the box, the picture showing between the letters.
  void DrawLabel(const TSplashLabel& Label) override;

  TWin32Platform& FPlatform;
  HWND FWindow = nullptr;
  int FWidth;
  int FHeight;
  TSplashComposition FComposition;
  HDC FDc = nullptr;
  HBITMAP FSurface = nullptr;
  HGDIOBJ FPrevious = nullptr;
  uint32_t* FBits = nullptr;
};
