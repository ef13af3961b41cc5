/*
 * Hands encoded pictures to the browser and keeps its answers. Decode files new bytes as an entry
 * and gives the page its index as the Id; the page asks GravlithsWebPictureArea for memory to
 * write into and reports through GravlithsWebPictureDone, after which the same bytes yield the
 * picture. Entries are not removed, so an Id stays valid.
 */
#include "platform/web/WebPictures.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/web/WebCalls.h"

bool TWebPictures::Decode(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  Picture = TBitmap();
  const auto Same = [Encoded](const TEntry& Entry) {
    return std::equal(Entry.Encoded.begin(), Entry.Encoded.end(), Encoded.begin(), Encoded.end());
  };
  const auto Found = std::find_if(FEntries.begin(), FEntries.end(), Same);
  if (Found == FEntries.end()) {
    // The entry must exist before the call, since AreaFor and Done turn away an Id beyond the
    // list.
    FEntries.push_back({{Encoded.begin(), Encoded.end()}, TState::Decoding, {}});
    GravlithsWebDecodePicture(static_cast<uint32_t>(FEntries.size() - 1), Encoded.data(),
                              static_cast<uint32_t>(Encoded.size()));
    return false;
  }
  // False both while the page is still at work and after it failed; Decoding tells whether any
  // answer is still due.
  if (Found->State != TState::Decoded) return false;
  Picture = Found->Picture;
  return true;
}

bool TWebPictures::Decoding() const {
  return std::any_of(FEntries.begin(), FEntries.end(), [](const TEntry& E) { return E.State == TState::Decoding; });
}

uint8_t* TWebPictures::AreaFor(size_t Id, int Width, int Height) {
  if (Id >= FEntries.size() || Width <= 0 || Height <= 0) return nullptr;
  TBitmap& Picture = FEntries[Id].Picture;
  Picture.SetSize(Width, Height);
  return reinterpret_cast<uint8_t*>(Picture.Pixels.data());
}

// Settles the entry's state and puts its pixels in the bitmap's order: opaque red arrives as
// 0xFF0000FF and is kept as 0xFFFF0000.
void TWebPictures::Done(size_t Id, bool Decoded) {
  if (Id >= FEntries.size()) return;
  TEntry& Entry = FEntries[Id];
  Entry.State = Decoded ? TState::Decoded : TState::Undecodable;
  if (!Decoded) {
    Entry.Picture = TBitmap();
    return;
  }
  // The page wrote bytes red, green, blue, alpha: the little-endian word
  // 0xAABBGGRR, whose red and blue trade places as a colour's do.
  for (uint32_t& Word : Entry.Picture.Pixels) Word = (Word & 0xFF000000u) | PixelOf(Word);
}

TWebPictures& PagePictures() {
  static TWebPictures Pictures;
  return Pictures;
}

extern "C" EMSCRIPTEN_KEEPALIVE uint8_t* GravlithsWebPictureArea(uint32_t Id, int Width, int Height) {
  return PagePictures().AreaFor(Id, Width, Height);
}

extern "C" EMSCRIPTEN_KEEPALIVE void GravlithsWebPictureDone(uint32_t Id, int Decoded) {
  PagePictures().Done(Id, Decoded != 0);
}
