/*
 * Builds a Windows icon file in memory, then writes it out in one call. The sizes of the header
 * and directory follow from the number of pictures, so each PNG's place in the file is known
 * before its bytes are copied.
 */
#include "tools/icongen/IcoOut.h"

#include <cstdio>

namespace {

constexpr size_t HeaderBytes = 6;
constexpr size_t DirectoryEntryBytes = 16;
constexpr int LargestSize = 256;  // stored as 0 in the directory's one-byte fields

// Low byte first: 0x0120 goes out as 20 01.
void Put16(std::vector<uint8_t>& Out, uint32_t Value) {
  Out.push_back(static_cast<uint8_t>(Value));
  Out.push_back(static_cast<uint8_t>(Value >> 8));
}

void Put32(std::vector<uint8_t>& Out, uint32_t Value) {
  Put16(Out, Value & 0xFFFFu);
  Put16(Out, Value >> 16);
}

}  // namespace

std::vector<uint8_t> IcoFile(const std::vector<TIcoEntry>& Entries) {
  std::vector<uint8_t> Out;
  Put16(Out, 0);  // reserved
  Put16(Out, 1);  // an icon, not a cursor
  Put16(Out, static_cast<uint32_t>(Entries.size()));
  // With 7 entries the first PNG starts at 6 + 16 * 7 = 118. The last loop must append the PNGs in
  // directory order, or these offsets point at the wrong ones.
  size_t Offset = HeaderBytes + DirectoryEntryBytes * Entries.size();
  for (const TIcoEntry& Entry : Entries) {
    const uint8_t Side = Entry.Size >= LargestSize ? 0 : static_cast<uint8_t>(Entry.Size);
    Out.push_back(Side);  // width
    Out.push_back(Side);  // height
    Out.push_back(0);     // no palette
    Out.push_back(0);     // reserved
    Put16(Out, 1);        // colour planes
    Put16(Out, 32);       // bits per pixel
    Put32(Out, static_cast<uint32_t>(Entry.Png.size()));
    Put32(Out, static_cast<uint32_t>(Offset));
    Offset += Entry.Png.size();
  }
  for (const TIcoEntry& Entry : Entries) Out.insert(Out.end(), Entry.Png.begin(), Entry.Png.end());
  return Out;
}

bool WriteIco(const std::vector<TIcoEntry>& Entries, const std::string& File) {
  const std::vector<uint8_t> Bytes = IcoFile(Entries);
  std::FILE* Stream = std::fopen(File.c_str(), "wb");
  if (!Stream) return false;
  const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), Stream) == Bytes.size();
  // fclose stands first so that it runs even after a short write; buffered bytes may fail only
  // here.
  return std::fclose(Stream) == 0 && Written;
}
