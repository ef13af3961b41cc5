// The program's own arguments: any list of them starts the game or gets its
// answer, and an answer on standard error is one line of plain text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzArguments.h"
#include "tests/fuzz/PlainLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TCommandLineAnswer Answer = AnswerCommandLine(ArgumentsOf(Data, Size));
  if (Answer.ToStandardError) {
    const std::string_view Text = Answer.Text;
    if (Text.empty() || Text.back() != '\n' || !IsPlainLine(Text.substr(0, Text.size() - 1))) std::abort();
  }
  return 0;
}
