#pragma once
#include <charconv>
#include <string>
#include <string_view>

// Whole-string number parsing: no sign tricks, no trailing characters.
inline bool ParseInteger(std::string_view Text, long long& Value) {
  const char* End = Text.data() + Text.size();
  const auto [Ptr, Error] = std::from_chars(Text.data(), End, Value);
  return Error == std::errc() && Ptr == End && !Text.empty();
}

inline bool ParseDouble(std::string_view Text, double& Value) {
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
