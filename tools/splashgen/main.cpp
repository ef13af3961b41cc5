// gravliths-splashgen: draws the splash screen's title picture with the
// game's own canvas, glow shapes and segment font, and writes it as the
// 1672 x 941 RGB PNG the program embeds.
// Usage: gravliths-splashgen [OUTPUT.png]   (default resources/splash.png)
#include <cstdio>
#include <string>
#include <vector>

#include "app/Quoted.h"
#include "tools/artwork/PngOut.h"
#include "tools/splashgen/SplashPicture.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: gravliths-splashgen [OUTPUT.png]\n");
    return 2;
  }
  // A leading dash is an option, none of which exist: never a file's name.
  if (argc == 2 && argv[1][0] == '-') {
    std::fprintf(stderr, "gravliths-splashgen: unknown option %s\n", Quoted(argv[1]).c_str());
    return 2;
  }
  const std::string File = argc == 2 ? argv[1] : "resources/splash.png";
  if (const std::string Problem = WritePng(DrawSplashPicture(), {}, File); !Problem.empty()) {
    std::fprintf(stderr, "gravliths-splashgen: cannot write %s: %s\n", Quoted(File).c_str(), Problem.c_str());
    return 2;
  }
  return 0;
}
