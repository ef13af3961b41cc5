#pragma once
#include <windows.h>
#include <xinput.h>

#include <span>

// XInputGetState as the program calls it, through a pointer found at run time.
using TXInputGetState = DWORD(WINAPI*)(DWORD UserIndex, XINPUT_STATE* State);

// The system's controller interface, loaded while the program runs rather
// than imported, so that the program needs none of its DLLs: a machine
// without them has no controllers and nothing else changes.
class TXInputLibrary {
public:
  // The DLLs that offer it, newest first.
  static constexpr const wchar_t* SystemNames[] = {L"xinput1_4.dll", L"xinput9_1_0.dll"};

  // Loads the first of Names that exports XInputGetState.
  explicit TXInputLibrary(std::span<const wchar_t* const> Names = SystemNames);
  ~TXInputLibrary();
  TXInputLibrary(const TXInputLibrary&) = delete;
  TXInputLibrary& operator=(const TXInputLibrary&) = delete;

  // Null when none of the DLLs loaded.
  TXInputGetState GetState() const { return FGetState; }

private:
  HMODULE FModule = nullptr;
  TXInputGetState FGetState = nullptr;
};
