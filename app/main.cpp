// Program start: brings the platform up and runs the program on it, the
// splash first, then the main window until it closes.
#include <cstdio>
#include <memory>
#include <string>

#include "app/Program.h"
#include "platform/PlatformFactory.h"

int main() {
  std::string Error;
  const std::unique_ptr<TPlatform> Backend = CreatePlatform(Error);
  if (!Backend) {
    std::fprintf(stderr, "gravliths: %s\n", Error.c_str());
    return 1;
  }
  TPlatform* const Platform = Backend.get();
  return Platform->RunProgram([Platform] {
    const auto Program = std::make_shared<TProgram>(*Platform);
    return [Program] { return Program->Step(); };
  });
}
