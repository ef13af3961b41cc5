#pragma once
#include <charconv>
#include <string>
#include <string_view>

// Whole-string number parsing, into any integer type or double: no sign
// tricks (no '+', no '-' for an unsigned type), no trailing characters, and
// nothing that does not fit the type.
template <typename T>
bool ParseNumber(std::string_view Text, T& Value) {
  const char* End = Text.data() + Text.size();
  const auto [Ptr, Error] = std::from_chars(Text.data(), End, Value);
  return Error == std::errc() && Ptr == End && !Text.empty();
}

// The shortest text that reads back as exactly the same double.
inline std::string FormatDouble(double Value) {
  char Buffer[32];
  const auto [Ptr, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  return std::string(Buffer, Ptr);
}
