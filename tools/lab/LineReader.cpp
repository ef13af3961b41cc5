/*
 * Gathers one line per call, a character at a time, using ferror to tell a failed read from the
 * end of the file; a last line without a newline still counts as a line.
 */
#include "tools/lab/LineReader.h"

#include <cerrno>
#include <cstring>

#include "tools/lab/LabError.h"

bool TLineReader::Next(std::string& Line) {
  Line.clear();
  int Char = std::getc(FFile);
  if (Char == EOF) {
    if (std::ferror(FFile)) throw TLabError(FName + ": cannot be read: " + std::strerror(errno));
    return false;
  }
  ++FNumber;
  for (; Char != EOF && Char != '\n'; Char = std::getc(FFile)) {
    // A line of exactly 65536 bytes passes; one more byte throws.
    if (Line.size() == LongestLine) throw TLabError(Where() + "longer than " + std::to_string(LongestLine) + " bytes");
    Line.push_back(static_cast<char>(Char));
  }
  if (Char == EOF && std::ferror(FFile)) throw TLabError(Where() + "cannot be read: " + std::strerror(errno));
  return true;
}

std::string TLineReader::Where() const { return FName + ": line " + std::to_string(FNumber) + ": "; }
