/*
 * Tries each DLL name in turn and keeps loaded the first that exports XInputGetState; the pointer
 * it hands out is valid only until the destructor unloads that DLL.
 */
#include "platform/win32/XInputLibrary.h"

TXInputLibrary::TXInputLibrary(std::span<const wchar_t* const> Names) {
  for (const wchar_t* Name : Names) {
    HMODULE Module = LoadLibraryW(Name);
    if (!Module) continue;
    if (const FARPROC Found = GetProcAddress(Module, "XInputGetState")) {
      FModule = Module;
      // GetProcAddress hands every function out under one generic type.
      FGetState = reinterpret_cast<TXInputGetState>(reinterpret_cast<void (*)()>(Found));
      return;
    }
    FreeLibrary(Module);
  }
}

TXInputLibrary::~TXInputLibrary() {
  if (FModule) FreeLibrary(FModule);
}
