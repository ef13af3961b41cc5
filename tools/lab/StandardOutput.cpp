/*
 * Wraps C's buffered stdout so that failures become a TLabError with errno's text; FinishOut
 * belongs after the last write, to catch what fails only on flushing.
 */
#include "tools/lab/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/lab/LabError.h"

namespace {

[[noreturn]] void Refuse(const char* What) {
  throw TLabError(std::string("cannot write ") + What + ": " + std::strerror(errno));
}

}  // namespace

void WriteOut(const char* Data, size_t Size, const char* What) {
  if (std::fwrite(Data, 1, Size, stdout) != Size) Refuse(What);
}

void WriteLineOut(const std::string& Line, const char* What) {
  WriteOut(Line.data(), Line.size(), What);
  WriteOut("\n", 1, What);
}

void FinishOut(const char* What) {
  // ferror also reports an earlier write error that is still flagged.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) Refuse(What);
}
