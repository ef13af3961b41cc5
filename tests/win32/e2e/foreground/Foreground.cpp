// Prints the caption of the window Wine holds in front, the one its keys
// go to, on one line (an empty line when none is). The end-to-end tests
// give a window the focus through the X server, which Wine follows only
// when the window manager hands the focus over, and a moment later; they
// wait until this program names the window.
#include <windows.h>

#include <cstdio>

int main() {
  constexpr int CaptionLength = 256;
  wchar_t Caption[CaptionLength];
  const HWND Window = GetForegroundWindow();
  const int Length = Window ? GetWindowTextW(Window, Caption, CaptionLength) : 0;
  char Utf8[CaptionLength * 3];
  const int Bytes = Length ? WideCharToMultiByte(CP_UTF8, 0, Caption, Length, Utf8, sizeof Utf8, nullptr, nullptr) : 0;
  if (std::fwrite(Utf8, 1, Bytes, stdout) != static_cast<size_t>(Bytes) || std::puts("") < 0) return 1;
  return 0;
}
