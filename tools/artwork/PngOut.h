#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "render/Bitmap.h"

// A PNG file, opened before its picture exists, so that a file that cannot
// be written is found before the work that draws it. What the file held is
// replaced only when the picture is written: a file that was there before is
// left as it was if no picture comes, and one that was made for the picture
// is removed again.
class TPngFile {
public:
  TPngFile() = default;
  TPngFile(const TPngFile&) = delete;
  TPngFile& operator=(const TPngFile&) = delete;
  ~TPngFile();
  // An empty string once the file is open, otherwise what went wrong.
  std::string Open(const std::string& File);
  // Whether the open file is Other, under whatever name.
  bool Is(std::FILE* Other) const;
  // Writes the picture as an 8-bit PNG, not interlaced: RGB when Alpha is
  // empty, otherwise RGBA with one opacity byte per pixel from Alpha; then
  // closes the file. Returns an empty string once the whole file is written
  // and closed, otherwise what went wrong.
  std::string Write(const TBitmap& Picture, const std::vector<uint8_t>& Alpha);

private:
  struct TClose {
    void operator()(std::FILE* File) const { std::fclose(File); }
  };
  std::unique_ptr<std::FILE, TClose> FFile;
  std::string FMadeHere;  // the file's name while it is one this object made and has not written
};

// Opens File and writes the picture into it, as above.
std::string WritePng(const TBitmap& Picture, const std::vector<uint8_t>& Alpha, const std::string& File);
