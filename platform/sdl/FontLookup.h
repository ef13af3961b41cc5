#pragma once
#include <string>
#include <string_view>

struct TFontFile {
  std::string Path;   // empty when no font could be found at all
  int Index = 0;      // the face within a font collection
  bool Bold = false;  // the face itself is bold; otherwise boldness must be synthesised
};

// The bold face of Family when fontconfig knows that family, otherwise the
// best bold sans-serif face fontconfig offers.
TFontFile FindBoldFont(std::string_view Family);
