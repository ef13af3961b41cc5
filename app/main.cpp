// Program start: answers the arguments, if there are any; without, brings
// the platform up and runs the program on it, the splash first, then the
// main window until it closes.
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/Quoted.h"
#include "platform/PlatformFactory.h"
#include "platform/StandardStreams.h"

int main(int argc, char* argv[]) {
  const TCommandLineAnswer Answer = AnswerCommandLine({argv + 1, argv + argc});
  if (!Answer.StartGame) {
    if (!ConnectStandardStreams()) return Answer.ExitStatus;
    return DeliverAnswer(Answer, stdout, stderr);
  }
  std::string Error;
  const std::unique_ptr<TPlatform> Backend = CreatePlatform(Error);
  if (!Backend) {
    // The backend's message may quote the environment (a video driver's name).
    std::fprintf(stderr, "gravliths: %s\n", Escaped(Error).c_str());
    return 1;
  }
  TPlatform* const Platform = Backend.get();
  return Platform->RunProgram([Platform] {
    const auto Program = std::make_shared<TProgram>(*Platform);
    return [Program] { return Program->Step(); };
  });
}
