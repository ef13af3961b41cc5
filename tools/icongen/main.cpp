// gravliths-icongen: draws the program's icon with the game's own canvas and
// glow shapes in every size a desktop asks for, as RGBA PNGs at
// FOLDER/NxN/gravliths.png.
// Usage: gravliths-icongen [FOLDER]   (default resources/icons)
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artwork/PngOut.h"
#include "tools/icongen/IconPicture.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: gravliths-icongen [FOLDER]\n");
    return 2;
  }
  const std::filesystem::path Folder = argc == 2 ? argv[1] : "resources/icons";
  for (int Size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string Name = std::to_string(Size) + "x" + std::to_string(Size);
    const std::filesystem::path File = Folder / Name / "gravliths.png";
    std::error_code Error;
    std::filesystem::create_directories(File.parent_path(), Error);
    const TIcon Icon = DrawIcon(Size);
    if (const std::string Problem = WritePng(Icon.Colour, Icon.Alpha, File.string()); !Problem.empty()) {
      std::fprintf(stderr, "gravliths-icongen: cannot write %s: %s\n", File.c_str(), Problem.c_str());
      return 2;
    }
  }
  return 0;
}
