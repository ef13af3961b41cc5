#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Reads a text file line by line in bounded memory: a line longer than
// LongestLine bytes is refused rather than read whole, so an endless line
// cannot take all memory.
class TLineReader {
public:
  static constexpr size_t LongestLine = 64 * 1024;

  // Name starts every message, as in "NAME: line 3: ...".
  TLineReader(std::FILE* File, std::string Name) : FFile(File), FName(std::move(Name)) {}

  // The next line without its line end; false at the end of the file.
  // Throws TLabError when the file cannot be read or the line is too long.
  bool Next(std::string& Line);

  // "NAME: line N: ", for messages about the line last read.
  std::string Where() const;

private:
  std::FILE* FFile;
  std::string FName;
  long long FNumber = 0;
};
