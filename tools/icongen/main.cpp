// gravliths-icongen: draws the program's icon with the game's own canvas and
// glow shapes in every size a desktop asks for, as RGBA PNGs at
// FOLDER/NxN/gravliths.png, and the same pictures as the Windows icon file
// FOLDER/gravliths.ico; as PNGs only, the sizes a web app's manifest asks
// for, and the full-bleed icons at FOLDER/NxN/gravliths-maskable.png that a
// web app's maskable icon and a phone's home screen take.
// Usage: gravliths-icongen [FOLDER]   (default resources/icons)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Quoted.h"
#include "tools/artwork/PngOut.h"
#include "tools/icongen/IcoOut.h"
#include "tools/icongen/IconPicture.h"

namespace {

// The whole file, or false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& File, std::vector<uint8_t>& Bytes) {
  std::ifstream Stream(File, std::ios::binary);
  if (!Stream) return false;
  Bytes.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
  return !Stream.bad();
}

// Every picture drawn, its tile, and whether the Windows icon holds it: all
// the desktop's sizes do; 192 and 512 are a web app's, and the full-bleed
// 512 and 180 its maskable icon and a phone's home screen icon.
struct TIconFile {
  int Size;
  TIconTile Tile;
  bool InIco;
};

constexpr TIconTile Rounded = TIconTile::Rounded, FullBleed = TIconTile::FullBleed;
constexpr TIconFile IconFiles[] = {{16, Rounded, true},     {24, Rounded, true},    {32, Rounded, true},
                                   {48, Rounded, true},     {64, Rounded, true},    {128, Rounded, true},
                                   {192, Rounded, false},   {256, Rounded, true},   {512, Rounded, false},
                                   {180, FullBleed, false}, {512, FullBleed, false}};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: gravliths-icongen [FOLDER]\n");
    return 2;
  }
  // A leading dash is an option, none of which exist: never a file's name.
  if (argc == 2 && argv[1][0] == '-') {
    std::fprintf(stderr, "gravliths-icongen: unknown option %s\n", Quoted(argv[1]).c_str());
    return 2;
  }
  const std::filesystem::path Folder = argc == 2 ? argv[1] : "resources/icons";
  std::vector<TIcoEntry> Entries;
  for (const auto [Size, Tile, InIco] : IconFiles) {
    const std::string Name = std::to_string(Size) + "x" + std::to_string(Size);
    const std::filesystem::path File = Folder / Name / (Tile == FullBleed ? "gravliths-maskable.png" : "gravliths.png");
    std::error_code Error;
    std::filesystem::create_directories(File.parent_path(), Error);
    const TIcon Icon = DrawIcon(Size, Tile);
    TIcoEntry Entry{Size, {}};
    if (const std::string Problem = WritePng(Icon.Colour, Icon.Alpha, File.string()); !Problem.empty()) {
      std::fprintf(stderr, "gravliths-icongen: cannot write %s: %s\n", Quoted(File.string()).c_str(), Problem.c_str());
      return 2;
    }
    if (!ReadWholeFile(File, Entry.Png)) {
      std::fprintf(stderr, "gravliths-icongen: cannot read back %s\n", Quoted(File.string()).c_str());
      return 2;
    }
    if (InIco) Entries.push_back(std::move(Entry));
  }
  const std::filesystem::path Ico = Folder / "gravliths.ico";
  if (!WriteIco(Entries, Ico.string())) {
    std::fprintf(stderr, "gravliths-icongen: cannot write %s\n", Quoted(Ico.string()).c_str());
    return 2;
  }
  return 0;
}
