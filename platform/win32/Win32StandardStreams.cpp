#include <windows.h>

#include <cstdio>

#include "platform/StandardStreams.h"

namespace {

// Whether the program was given this standard handle (a pipe, a file or a
// console), as when started with its output redirected. A handle value taken
// over from a console the program is not attached to leads nowhere: its type
// is unknown.
bool HasHandle(DWORD Which) {
  const HANDLE Handle = GetStdHandle(Which);
  return Handle != nullptr && Handle != INVALID_HANDLE_VALUE && GetFileType(Handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

bool ConnectStandardStreams() {
  const bool HasOutput = HasHandle(STD_OUTPUT_HANDLE);
  const bool HasError = HasHandle(STD_ERROR_HANDLE);
  if (HasOutput && HasError) return true;
  // The streams it lacks go to the console of the program that started it;
  // started from the desktop, it has none, and the text goes nowhere.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return HasOutput || HasError;
  if (!HasOutput && !std::freopen("CONOUT$", "w", stdout)) return false;
  if (!HasError && !std::freopen("CONOUT$", "w", stderr)) return false;
  return true;
}
