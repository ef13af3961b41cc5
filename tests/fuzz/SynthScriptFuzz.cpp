// The lab's synthesizer commands: any bytes are played, or refused with the
// lab's one-line error, never anything else. The samples go to a sink.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/fuzz/LabFuzz.h"
#include "tools/lab/LabSynth.h"

namespace {

// A fill is one block of the synthesizer, held whole: its count alone sets
// the memory it takes (a fill of a billion samples takes two gigabytes, and
// the lab reports a fill it cannot hold as a bad line). Scripts with longer
// fills than this, three times what the slowest sound takes to fade, are
// left out, so that the fuzzer's memory limit stands for faults and its time
// goes to the commands.
constexpr long long LargestFill = 1 << 16;

bool HasLargeFill(std::string_view Script) {
  std::istringstream Lines{std::string(Script)};
  for (std::string Line; std::getline(Lines, Line);) {
    std::istringstream Words(Line);
    std::string Command, Count;
    long long Samples = 0;
    if (Words >> Command >> Count && Command == "fill" &&
        std::from_chars(Count.data(), Count.data() + Count.size(), Samples).ec == std::errc() && Samples > LargestFill)
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (HasLargeFill({reinterpret_cast<const char*>(Data), Size})) return -1;
  const TFuzzFile File = OpenFuzzInput(Data, Size);
  ReadOrRefuse([&] { LabSynth({}, File.get()); });
  return 0;
}
