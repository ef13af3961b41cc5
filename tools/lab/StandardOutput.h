#pragma once
#include <cstddef>
#include <string>

// Checked writes to standard output: a write that fails, at once or when the
// buffer is flushed, throws TLabError saying that What could not be written.
void WriteOut(const char* Data, size_t Size, const char* What);
void WriteLineOut(const std::string& Line, const char* What);
// Flushes standard output; throws as above when the flush fails.
void FinishOut(const char* What);
