#include "app/Resources.h"

#include <map>

namespace {

// Built on first use, so registrations made while the program's statics are
// initialized find it in place whatever their order.
std::map<std::string_view, std::span<const uint8_t>>& Table() {
  static std::map<std::string_view, std::span<const uint8_t>> Resources;
  return Resources;
}

}  // namespace

std::optional<std::span<const uint8_t>> FindEmbeddedResource(std::string_view Name) {
  const auto Found = Table().find(Name);
  if (Found == Table().end()) return std::nullopt;
  return Found->second;
}

TResourceRegistration::TResourceRegistration(std::string_view Name, std::span<const uint8_t> Data) : FName(Name) {
  Table()[Name] = Data;
}

TResourceRegistration::~TResourceRegistration() { Table().erase(FName); }
