#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The raw-data resources linked into the executable, found by name. The
// embedded files register themselves before the program starts; a test may
// register its own for as long as the registration lives.
std::optional<std::span<const uint8_t>> FindEmbeddedResource(std::string_view Name);

class TResourceRegistration {
public:
  TResourceRegistration(std::string_view Name, std::span<const uint8_t> Data);
  ~TResourceRegistration();
  TResourceRegistration(const TResourceRegistration&) = delete;
  TResourceRegistration& operator=(const TResourceRegistration&) = delete;

private:
  std::string_view FName;
};
