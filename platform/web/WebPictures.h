#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "render/Bitmap.h"

// Pictures decoded by the browser, which decodes only in the background: the
// first Decode of some encoded bytes hands them to the page and gives false;
// once the page has answered, the same bytes give the picture (A8R8G8B8
// words) or, when the browser could not decode them, false for good. The
// answers are kept for the page's life, so a program started afresh finds
// its pictures at once.
class TWebPictures {
public:
  bool Decode(std::span<const uint8_t> Encoded, TBitmap& Picture);
  // Whether a picture handed to the page has not been answered yet.
  bool Decoding() const;

  // The page's answer for picture Id: the area its RGBA bytes go to, then
  // whether they are there.
  uint8_t* AreaFor(size_t Id, int Width, int Height);
  void Done(size_t Id, bool Decoded);

private:
  enum class TState { Decoding, Decoded, Undecodable };
  struct TEntry {
    std::vector<uint8_t> Encoded;
    TState State = TState::Decoding;
    TBitmap Picture;
  };
  std::vector<TEntry> FEntries;  // a picture or two
};

// The page's pictures, shared by every program the page runs.
TWebPictures& PagePictures();
