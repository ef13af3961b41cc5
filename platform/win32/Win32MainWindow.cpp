#include "platform/win32/Win32MainWindow.h"

#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowMessages.h"
#include "platform/win32/WindowObject.h"

TWin32MainWindow::TWin32MainWindow(TWin32Platform& Platform) : FPlatform(Platform) {
  FWindow = CreateWindowExW(0, TWin32Platform::MainWindowClass, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Platform.Instance(), this);
}

TWin32MainWindow::~TWin32MainWindow() {
  if (FWindow) DestroyWindow(FWindow);
}

void TWin32MainWindow::SetCaption(std::string_view Caption) { SetWindowTextW(FWindow, WideFromUtf8(Caption).c_str()); }

// The frame is whatever the window has around its client area now, so the
// client comes out exact at any DPI and any frame the system draws.
void TWin32MainWindow::SetClientSize(int Width, int Height) {
  RECT Frame{};
  RECT Client{};
  if (!GetWindowRect(FWindow, &Frame) || !GetClientRect(FWindow, &Client)) return;
  const int FrameWidth = (Frame.right - Frame.left) - (Client.right - Client.left);
  const int FrameHeight = (Frame.bottom - Frame.top) - (Client.bottom - Client.top);
  SetWindowPos(FWindow, nullptr, 0, 0, Width + FrameWidth, Height + FrameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32MainWindow::CenterOnScreen() { CenterOnPrimaryScreen(FWindow); }

void TWin32MainWindow::Show() {
  ShowWindow(FWindow, SW_SHOW);
  SetForegroundWindow(FWindow);
  UpdateWindow(FWindow);
}

TClientSize TWin32MainWindow::ClientSize() const {
  RECT Client{};
  if (!GetClientRect(FWindow, &Client)) return {};
  return {Client.right - Client.left, Client.bottom - Client.top};
}

bool TWin32MainWindow::HasKeyboardFocus() const { return FWindow && GetFocus() == FWindow; }

void TWin32MainWindow::Present(const TBitmap& Back, const TRect& Picture) {
  const TClientSize Client = ClientSize();
  FPresenter.Present(FWindow, Back, Picture, Client.Width, Client.Height);
}

void TWin32MainWindow::ToggleFullscreen() {
  FFullscreen.Toggle(FWindow);
  FPlatform.PushEvent({TEvent::Screen, 0});
}

void TWin32MainWindow::ShowPointer(bool Shown) {
  FPointerHidden = !Shown;
  RefreshPointer();
}

void TWin32MainWindow::RefreshPointer() {
  POINT At{};
  if (!GetCursorPos(&At) || WindowFromPoint(At) != FWindow) return;
  const LRESULT Hit = SendMessageW(FWindow, WM_NCHITTEST, 0, MAKELPARAM(At.x, At.y));
  SendMessageW(FWindow, WM_SETCURSOR, reinterpret_cast<WPARAM>(FWindow), MAKELPARAM(Hit, WM_MOUSEMOVE));
}

LRESULT CALLBACK TWin32MainWindow::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  return DispatchToWindowObject<TWin32MainWindow, &TWin32MainWindow::FWindow, &TWin32MainWindow::OnMessage>(
      Window, Message, WParam, LParam);
}

LRESULT TWin32MainWindow::OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_ERASEBKGND: return 1;  // never erased: every presentation covers the whole client area
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      BeginPaint(FWindow, &Paint);
      EndPaint(FWindow, &Paint);
      // While the system moves or sizes the window, the program's loop waits;
      // the last picture stands in until it runs again.
      if (FInSizeMove) FPresenter.ShowAgain(FWindow);
      break;  // and the program is told
    }
    case WM_ENTERSIZEMOVE: FInSizeMove = true; return 0;
    case WM_EXITSIZEMOVE: FInSizeMove = false; return 0;
    case WM_DPICHANGED: {
      const RECT* Suggested = reinterpret_cast<const RECT*>(LParam);
      SetWindowPos(FWindow, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                   Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SYSCHAR:
      if (WParam == L'\r') return 0;  // Alt+Enter: no beep for a key the window has used
      break;
    case WM_SETCURSOR:
      // No pointer over the client area when hidden; the class's arrow otherwise.
      if (FPointerHidden && LOWORD(LParam) == HTCLIENT) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    case WM_QUERYENDSESSION: return TRUE;
  }
  return PassOnMessage(FPlatform, FWindow, Message, WParam, LParam);
}
