/*
 * Asks fontconfig for a bold upright face and reduces the answer to a file path, a face index and
 * a bold flag. A lookup starts fontconfig, matches the family, checks that the match really bears
 * that name, turns to sans-serif if not, and shuts fontconfig down again.
 */
#include "platform/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace {

struct TPatternFree {
  void operator()(FcPattern* Pattern) const { FcPatternDestroy(Pattern); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternFree>;

// Fontconfig's best match for a bold face of the family: always some font,
// whether or not the family is installed.
TPattern MatchBold(const std::string& Family) {
  TPattern Wanted(FcPatternCreate());
  if (!Wanted) return nullptr;
  FcPatternAddString(Wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
  FcPatternAddInteger(Wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  FcPatternAddInteger(Wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must precede FcFontMatch: the first applies the configured rules and
  // aliases, the second fills in properties still unset.
  FcConfigSubstitute(nullptr, Wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(Wanted.get());
  FcResult Result = FcResultNoMatch;
  return TPattern(FcFontMatch(nullptr, Wanted.get(), &Result));
}

// A font may list several family names: each is tried, ignoring case, until the index runs past
// the last.
bool HasFamily(const FcPattern& Font, const std::string& Family) {
  FcChar8* Name = nullptr;
  for (int I = 0; FcPatternGetString(&Font, FC_FAMILY, I, &Name) == FcResultMatch; ++I)
    if (strcasecmp(reinterpret_cast<const char*>(Name), Family.c_str()) == 0) return true;
  return false;
}

TFontFile FileOf(const FcPattern& Font) {
  TFontFile File;
  FcChar8* Path = nullptr;
  if (FcPatternGetString(&Font, FC_FILE, 0, &Path) != FcResultMatch) return File;
  File.Path = reinterpret_cast<const char*>(Path);
  FcPatternGetInteger(&Font, FC_INDEX, 0, &File.Index);
  // Stays regular when the font states no weight, which leaves Bold false.
  int Weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(&Font, FC_WEIGHT, 0, &Weight);
  File.Bold = Weight >= FC_WEIGHT_BOLD;
  return File;
}

}  // namespace

TFontFile FindBoldFont(std::string_view Family) {
  if (!FcInit()) return {};
  const std::string Name(Family);
  // Holds its own copy of the path; both patterns die with the if statement, before FcFini.
  TFontFile File;
  if (TPattern Font = MatchBold(Name); Font && HasFamily(*Font, Name))
    File = FileOf(*Font);
  else if (TPattern Fallback = MatchBold("sans-serif"))
    File = FileOf(*Fallback);
  // Nothing else in the program asks fontconfig; its tables go at once.
  FcFini();
  return File;
}
