#pragma once
#include <windows.h>

#include "platform/Platform.h"
#include "platform/win32/Fullscreen.h"
#include "platform/win32/GdiPresenter.h"

class TWin32Platform;

// The game's window: the ordinary sizeable frame, a black client area that
// is never erased, and the picture presented through GDI.
class TWin32MainWindow : public TMainWindow {
public:
  // Creates the window, hidden; Handle() is null when that failed.
  explicit TWin32MainWindow(TWin32Platform& Platform);
  ~TWin32MainWindow() override;
  TWin32MainWindow(const TWin32MainWindow&) = delete;
  TWin32MainWindow& operator=(const TWin32MainWindow&) = delete;

  void SetCaption(std::string_view Caption) override;
  // The icon comes from the program's icon resource, through the window class.
  void SetIcon(std::span<const uint8_t>) override {}
  void SetClientSize(int Width, int Height) override;
  void CenterOnScreen() override;
  void Show() override;
  TClientSize ClientSize() const override;
  bool HasKeyboardFocus() const override;
  // Composes and shows the picture (see TGdiPresenter).
  void Present(const TBitmap& Back, const TRect& Picture) override;
  // Borderless over the whole monitor and back (see TBorderlessFullscreen).
  // Reported with a Screen event: only the program switches it.
  void ToggleFullscreen() override;
  bool IsFullscreen() const override { return FFullscreen.Active(); }
  void ShowPointer(bool Shown) override;

  HWND Handle() const { return FWindow; }

  static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

private:
  LRESULT OnMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  // Has the pointer take the shape the window gives it where it is now: over
  // the client area none when it is hidden, elsewhere the system's own.
  void RefreshPointer();

  TWin32Platform& FPlatform;
  HWND FWindow = nullptr;
  TGdiPresenter FPresenter;
  TBorderlessFullscreen FFullscreen;
  bool FPointerHidden = false;  // over the client area
  bool FInSizeMove = false;     // the system's own loop moves or sizes the window
};
