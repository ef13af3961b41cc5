/*
 * Creates the Windows platform and hands it over only when Initialize succeeds; otherwise Error
 * holds the reason.
 */
#include "platform/PlatformFactory.h"
#include "platform/win32/Win32Platform.h"

std::unique_ptr<TPlatform> CreatePlatform(std::string& Error) {
  auto Platform = std::make_unique<TWin32Platform>();
  Error = Platform->Initialize();
  if (!Error.empty()) return nullptr;
  return Platform;
}
