#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fuzzer's bytes as a command line's arguments: apart by NUL bytes,
// which an argument cannot hold.
inline std::vector<std::string> ArgumentsOf(const uint8_t* Data, size_t Size) {
  const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
  std::vector<std::string> Args;
  for (size_t Start = 0; Start < Input.size();) {
    const size_t End = std::min(Input.find('\0', Start), Input.size());
    Args.emplace_back(Input.substr(Start, End - Start));
    Start = End + 1;
  }
  return Args;
}
