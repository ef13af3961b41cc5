// The lab's key files: any bytes are played as a script or refused with the
// lab's one-line error, never anything else; the script is read as the
// frames reach it.
#include <cstdint>
#include <limits>

#include "tests/fuzz/LabFuzz.h"
#include "tools/lab/KeyScript.h"
#include "tools/lab/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const TFuzzFile File = OpenFuzzInput(Data, Size);
  TLineReader Lines(File.get(), "keys");
  ReadOrRefuse([&] {
    TKeyScript Script(Lines);
    // A frame for every byte, then the last frame there is, which reads the
    // rest of the script.
    for (long long Frame = 0; Frame <= static_cast<long long>(Size); ++Frame) Script.KeysAt(Frame);
    Script.KeysAt(std::numeric_limits<long long>::max());
  });
  return 0;
}
