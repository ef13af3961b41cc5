/*
 * Converts text between UTF-8 and UTF-16 in two system calls each way: the first measures, the
 * second fills a string of that size. Empty input, input longer than INT_MAX and a failed call
 * give an empty string.
 */
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <climits>

std::wstring WideFromUtf8(std::string_view Text) {
  if (Text.empty() || Text.size() > INT_MAX) return {};
  const int Size = static_cast<int>(Text.size());
  // With the input's size given, no terminator is counted, so Length is exactly the string's size.
  const int Length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0);
  if (Length <= 0) return {};
  std::wstring Wide(static_cast<size_t>(Length), L'\0');
  if (MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Wide.data(), Length) != Length) return {};
  return Wide;
}

std::string Utf8FromWide(std::wstring_view Text) {
  if (Text.empty() || Text.size() > INT_MAX) return {};
  const int Size = static_cast<int>(Text.size());
  const int Length = WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr);
  if (Length <= 0) return {};
  std::string Narrow(static_cast<size_t>(Length), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Narrow.data(), Length, nullptr, nullptr) != Length) return {};
  return Narrow;
}
