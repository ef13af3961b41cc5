// The program's own arguments: any list of them starts the game or gets its
// answer, and an answer on standard error is one line.
#include <cstdint>
#include <cstdlib>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TCommandLineAnswer Answer = AnswerCommandLine(ArgumentsOf(Data, Size));
  if (Answer.ToStandardError && Answer.Text.find('\n') != Answer.Text.size() - 1) std::abort();
  return 0;
}
