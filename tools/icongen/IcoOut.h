#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One picture of a Windows icon file: its square size in pixels and the PNG
// that holds it.
struct TIcoEntry {
  int Size = 0;
  std::vector<uint8_t> Png;
};

// The icon file's bytes: a directory of the pictures, then each PNG as it
// is, which Windows reads in every size from Vista on.
std::vector<uint8_t> IcoFile(const std::vector<TIcoEntry>& Entries);

// Writes IcoFile(Entries) to File; false when it cannot be written whole.
bool WriteIco(const std::vector<TIcoEntry>& Entries, const std::string& File);
