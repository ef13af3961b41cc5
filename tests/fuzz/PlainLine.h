#pragma once
#include <algorithm>
#include <string_view>

// Whether Text is one line of plain text: printable ASCII alone, which no
// terminal takes as a line break or a command.
inline bool IsPlainLine(std::string_view Text) {
  return std::all_of(Text.begin(), Text.end(), [](char Char) { return Char >= ' ' && Char <= '~'; });
}
