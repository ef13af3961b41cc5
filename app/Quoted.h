#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// Appends Char as a message writes a byte of text from outside: printable
// ASCII as it is (a backslash doubled, so that the escapes read back
// unambiguously), every other byte as an escape, so that the message is one
// line of plain text on any terminal. Bytes of 0x80 and above are escaped
// too, valid UTF-8 or not: among them are C1 controls (a terminal takes
// U+009B, and on an 8-bit terminal the byte 0x9B, as the start of a command)
// and the line and paragraph separators.
inline void AppendEscaped(std::string& Result, char Char) {
  const auto Byte = static_cast<unsigned char>(Char);
  if (Char == '\\') {
    Result += "\\\\";
  } else if (Char == '\n') {
    Result += "\\n";
  } else if (Char == '\r') {
    Result += "\\r";
  } else if (Char == '\t') {
    Result += "\\t";
  } else if (Byte < 0x20 || Byte >= 0x7F) {
    char Escape[5];
    std::snprintf(Escape, sizeof Escape, "\\x%02X", Byte);
    Result += Escape;
  } else {
    Result += Char;
  }
}

// A message from elsewhere that may hold text from outside (a library's
// error), with its bytes escaped as above.
inline std::string Escaped(std::string_view Text) {
  std::string Result;
  for (const char Char : Text) AppendEscaped(Result, Char);
  return Result;
}

// Text from outside (an argument, a file's name, a word of a line) as a
// message quotes it: in single quotes, with quotes escaped and its bytes as
// above.
inline std::string Quoted(std::string_view Text) {
  std::string Result = "'";
  for (const char Char : Text) {
    if (Char == '\'') {
      Result += "\\'";
    } else {
      AppendEscaped(Result, Char);
    }
  }
  return Result + "'";
}
