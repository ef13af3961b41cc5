// The lab's run arguments: any list of them is taken or refused with the
// lab's one-line error, never anything else.
#include <cstdint>

#include "tests/fuzz/FuzzArguments.h"
#include "tests/fuzz/LabFuzz.h"
#include "tools/lab/RunOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const auto Args = ArgumentsOf(Data, Size);
  ReadOrRefuse([&] { ParseRunOptions(Args); });
  return 0;
}
