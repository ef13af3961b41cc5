/*
 * Registers the two window classes, makes the windows and turns the thread's Win32 messages into
 * the program's own events. Initialize has to succeed before a window is created, since both
 * windows are built from the classes it registers. Events travel through one shared queue:
 * DispatchWaiting hands messages to the window procedures, which push events through PushEvent,
 * and PollEvent takes them out; WaitEvent is PollEvent repeated until a deadline. Key state,
 * timing and picture decoding bypass that queue and ask the system directly.
 */
#include "platform/win32/Win32Platform.h"

#include <vector>

#include "platform/win32/Utf16.h"
#include "platform/win32/WicPicture.h"
#include "platform/win32/Win32MainWindow.h"
#include "platform/win32/Win32SplashWindow.h"

namespace {

// The icon resource the program's .rc file names; both sizes the class
// asks for come from it.
constexpr const wchar_t* IconResource = L"MAINICON";
// The high bit means down at this moment; the low bit, a press since an earlier call, is masked
// out.
constexpr SHORT KeyIsDown = static_cast<SHORT>(0x8000);

bool AsyncKeyDown(int VirtualKey) { return (GetAsyncKeyState(VirtualKey) & KeyIsDown) != 0; }

HICON LoadProgramIcon(HINSTANCE Instance, int WidthMetric, int HeightMetric) {
  return static_cast<HICON>(LoadImageW(Instance, IconResource, IMAGE_ICON, GetSystemMetrics(WidthMetric),
                                       GetSystemMetrics(HeightMetric), LR_DEFAULTCOLOR));
}

}  // namespace

void CenterOnPrimaryScreen(HWND Window) {
  RECT Frame{};
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof(Monitor);
  if (!GetWindowRect(Window, &Frame) ||
      !GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &Monitor))
    return;
  // The whole monitor, not its work area, so the task bar does not shift the centre.
  const RECT& Screen = Monitor.rcMonitor;
  const int Width = Frame.right - Frame.left, Height = Frame.bottom - Frame.top;
  // A frame 816 wide on a screen 1920 wide starts at (1920 - 816) / 2 = 552. A frame wider than
  // the screen gets a negative offset and sticks out equally on both sides.
  const int Left = Screen.left + (Screen.right - Screen.left - Width) / 2;
  const int Top = Screen.top + (Screen.bottom - Screen.top - Height) / 2;
  SetWindowPos(Window, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TWin32Platform::TWin32Platform() : FInstance(GetModuleHandleW(nullptr)) {}

TWin32Platform::~TWin32Platform() {
  // Set only once both classes exist. The windows must be gone by now, as Windows refuses to
  // unregister a class still in use.
  if (!FRegistered) return;
  UnregisterClassW(MainWindowClass, FInstance);
  UnregisterClassW(SplashWindowClass, FInstance);
}

std::string TWin32Platform::Initialize() {
  WNDCLASSEXW Main{};
  Main.cbSize = sizeof(Main);
  Main.lpfnWndProc = TWin32MainWindow::WindowProc;
  Main.hInstance = FInstance;
  Main.hIcon = LoadProgramIcon(FInstance, SM_CXICON, SM_CYICON);
  Main.hIconSm = LoadProgramIcon(FInstance, SM_CXSMICON, SM_CYSMICON);
  Main.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  Main.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  Main.lpszClassName = MainWindowClass;
  // Shares the icons, cursor and brush; only the procedure and the name differ.
  WNDCLASSEXW Splash = Main;
  Splash.lpfnWndProc = TWin32SplashWindow::WindowProc;
  Splash.lpszClassName = SplashWindowClass;
  if (!RegisterClassExW(&Main)) return "cannot register the game window's class";
  if (!RegisterClassExW(&Splash)) {
    // Undone so that a false FRegistered means neither class is left behind.
    UnregisterClassW(MainWindowClass, FInstance);
    return "cannot register the splash window's class";
  }
  FRegistered = true;
  return {};
}

std::unique_ptr<TMainWindow> TWin32Platform::CreateMainWindow() {
  auto Window = std::make_unique<TWin32MainWindow>(*this);
  if (!Window->Handle()) return nullptr;
  return Window;
}

std::unique_ptr<TSplashWindow> TWin32Platform::CreateSplashWindow(std::string_view Caption, int ClientWidth,
                                                                  int ClientHeight) {
  auto Window = std::make_unique<TWin32SplashWindow>(*this, Caption, ClientWidth, ClientHeight);
  if (!Window->Handle()) return nullptr;
  return Window;
}

void TWin32Platform::DispatchWaiting() {
  MSG Message;
  // Stopping at the first event leaves later messages in the system's queue, so each is handled
  // only after the program has taken the events before it.
  while (FEvents.Empty() && PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (Message.message == WM_QUIT) {
      FEvents.Push({TEvent::Quit, 0});
      break;
    }
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

bool TWin32Platform::PollEvent(TEvent& Event) {
  DispatchWaiting();
  return FEvents.Pop(Event);
}

bool TWin32Platform::WaitEvent(TEvent& Event, uint32_t TimeoutMs) {
  // With a timeout of 0 the queue is still polled once.
  const ULONGLONG Deadline = GetTickCount64() + TimeoutMs;
  for (;;) {
    if (PollEvent(Event)) return true;
    const ULONGLONG Now = GetTickCount64();
    if (Now >= Deadline) return false;
    // A message that gives no event only shortens the wait: with 100 ms allowed and one arriving
    // after 30, the next wait is 70. The flag makes input already seen but still queued end the
    // wait too.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(Deadline - Now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

std::string TWin32Platform::ExecutableFolder() {
  std::vector<wchar_t> Path(MAX_PATH);
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (Length == 0) return {};
    // A path that does not fit is cut off and the buffer's full size returned, so only a smaller
    // length is a whole path. The buffer doubles from 260 up to 33280 before giving up.
    if (Length < Path.size()) {
      std::wstring_view File(Path.data(), Length);
      const size_t Separator = File.find_last_of(L"\\/");
      if (Separator == std::wstring_view::npos) return {};
      // The separator stays, so a file name can be appended directly: C:\Games\Play.exe gives
      // C:\Games\.
      return Utf8FromWide(File.substr(0, Separator + 1));
    }
    if (Path.size() >= 32768) return {};  // longer than any path Windows has
    Path.resize(Path.size() * 2);
  }
}

bool TWin32Platform::IsKeyDown(int VirtualKey) {
  if (VirtualKey <= 0 || VirtualKey >= 256) return false;
  return AsyncKeyDown(VirtualKey);
}

bool TWin32Platform::DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  return WicDecodePicture(Encoded, Picture);
}

int64_t TWin32Platform::PerformanceCounter() {
  LARGE_INTEGER Counter;
  QueryPerformanceCounter(&Counter);
  return Counter.QuadPart;
}

// Ticks per second, fixed while the system runs: at 10,000,000, a counter difference of 50,000 is
// 5 ms.
int64_t TWin32Platform::PerformanceFrequency() {
  LARGE_INTEGER Frequency;
  QueryPerformanceFrequency(&Frequency);
  return Frequency.QuadPart;
}

// The system's timer resolution is left as it is: on Windows that makes a
// frame's sleep last about one timer tick.
void TWin32Platform::Sleep(uint32_t Milliseconds) { ::Sleep(Milliseconds); }
