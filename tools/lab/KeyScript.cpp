#include "tools/lab/KeyScript.h"

#include <sstream>

#include "platform/VirtualKeys.h"
#include "tools/lab/LabError.h"
#include "tools/lab/Numbers.h"

int VirtualKeyOfName(const std::string& Name) {
  struct TName {
    const char* Name;
    int Key;
  };
  static constexpr TName Names[] = {
      {"left", vkLeft}, {"right", vkRight}, {"up", vkUp},       {"down", vkDown},       {"a", vkA},
      {"d", vkD},       {"w", vkW},         {"h", vkH},         {"space", vkSpace},     {"ctrl", vkControl},
      {"shift", vkShift}, {"enter", vkReturn}, {"esc", vkEscape},
  };
  for (const TName& Entry : Names)
    if (Name == Entry.Name) return Entry.Key;
  return 0;
}

TKeyScript TKeyScript::Parse(TLineReader& In) {
  TKeyScript Script;
  std::string Line;
  while (In.Next(Line)) {
    std::istringstream Words(Line);
    std::string Word;
    if (!(Words >> Word) || Word[0] == '#') continue;
    TStep Step;
    if (!ParseInteger(Word, Step.Frame) || Step.Frame < 0)
      throw TLabError(In.Where() + "'" + Word + "' is not a frame number");
    if (!Script.FSteps.empty() && Step.Frame <= Script.FSteps.back().Frame)
      throw TLabError(In.Where() + "frame " + Word + " does not follow the frame before it");
    while (Words >> Word) {
      const int Key = VirtualKeyOfName(Word);
      if (Key == 0) throw TLabError(In.Where() + "unknown key '" + Word + "'");
      Step.Keys.push_back(Key);
    }
    Script.FSteps.push_back(std::move(Step));
  }
  return Script;
}

const std::vector<int>& TKeyScript::KeysAt(long long Frame) {
  while (FNext < FSteps.size() && FSteps[FNext].Frame <= Frame) ++FNext;
  return FNext == 0 ? FNone : FSteps[FNext - 1].Keys;
}
