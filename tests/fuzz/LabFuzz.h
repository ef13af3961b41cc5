#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/fuzz/PlainLine.h"
#include "tools/lab/LabError.h"

// What the lab's fuzz targets share: the fuzzer's bytes as a file open for
// reading, the way the lab's readers take a key file or standard input, and
// the one way the lab may refuse them.
struct TFuzzFileClose {
  void operator()(std::FILE* File) const { std::fclose(File); }
};
using TFuzzFile = std::unique_ptr<std::FILE, TFuzzFileClose>;

inline TFuzzFile OpenFuzzInput(const uint8_t* Data, size_t Size) {
  TFuzzFile File(fmemopen(const_cast<uint8_t*>(Data), Size, "r"));
  if (!File) std::abort();
  return File;
}

// Runs Read, which may end in the lab's error and nothing else; the lab
// prints its message as one line, so the message is plain text without a
// line break.
template <typename TRead>
void ReadOrRefuse(TRead Read) {
  try {
    Read();
  } catch (const TLabError& Error) {
    if (!IsPlainLine(Error.what())) std::abort();
  }
}
