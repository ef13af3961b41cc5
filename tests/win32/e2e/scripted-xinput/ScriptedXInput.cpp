// A stand-in for the system's xinput1_4.dll, for the end-to-end tests: put
// beside the program (and preferred to the system's), it reports the
// controllers that the file pads.txt beside it describes as it reads at the
// moment. Each line of that file is one controller plugged in:
//   SLOT BUTTONS LEFT_X LEFT_Y RIGHT_TRIGGER
// with BUTTONS the XINPUT_GAMEPAD_ bits (0x1000 is A) and the rest the
// values of XINPUT_GAMEPAD's fields; a slot with no line is empty, and so is
// every slot while there is no file. A test rewrites the file (by renaming a
// new one over it) to plug, press, move and pull out.
#include <windows.h>
#include <xinput.h>

#include <cstdio>
#include <cwchar>

namespace {

// The script file's path: pads.txt in this DLL's folder.
bool ScriptPath(wchar_t (&Path)[MAX_PATH]) {
  HMODULE Self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&ScriptPath), &Self))
    return false;
  const DWORD Length = GetModuleFileNameW(Self, Path, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return false;
  wchar_t* Name = std::wcsrchr(Path, L'\\');
  constexpr wchar_t ScriptName[] = L"pads.txt";
  if (!Name || (Name + 1 - Path) + sizeof ScriptName / sizeof ScriptName[0] > MAX_PATH) return false;
  std::wcscpy(Name + 1, ScriptName);
  return true;
}

DWORD PacketNumber = 0;

}  // namespace

extern "C" DWORD WINAPI XInputGetState(DWORD UserIndex, XINPUT_STATE* State) {
  if (UserIndex >= XUSER_MAX_COUNT || !State) return ERROR_BAD_ARGUMENTS;
  wchar_t Path[MAX_PATH];
  if (!ScriptPath(Path)) return ERROR_DEVICE_NOT_CONNECTED;
  std::FILE* Script = _wfopen(Path, L"r");
  if (!Script) return ERROR_DEVICE_NOT_CONNECTED;
  DWORD Result = ERROR_DEVICE_NOT_CONNECTED;
  unsigned Slot, Trigger;
  int Buttons, LeftX, LeftY;
  char Line[128];
  while (std::fgets(Line, sizeof Line, Script)) {
    if (std::sscanf(Line, "%u %i %i %i %u", &Slot, &Buttons, &LeftX, &LeftY, &Trigger) != 5 || Slot != UserIndex)
      continue;
    *State = {};
    State->dwPacketNumber = ++PacketNumber;
    State->Gamepad.wButtons = static_cast<WORD>(Buttons);
    State->Gamepad.sThumbLX = static_cast<SHORT>(LeftX);
    State->Gamepad.sThumbLY = static_cast<SHORT>(LeftY);
    State->Gamepad.bRightTrigger = static_cast<BYTE>(Trigger);
    Result = ERROR_SUCCESS;
    break;
  }
  std::fclose(Script);
  return Result;
}
