/*
 * Turns script lines into the set of keys held at a given frame. KeysAt keeps one step in hand:
 * once the asked frame reaches it, TakeNextKeys makes its keys current and ReadNextStep fetches
 * the following one. Both work on FNextLine, so the keys must be taken before the next step is
 * read.
 */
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
      {"left", vkLeft},   {"right", vkRight},  {"up", vkUp},      {"down", vkDown},   {"a", vkA},
      {"d", vkD},         {"w", vkW},          {"h", vkH},        {"space", vkSpace}, {"ctrl", vkControl},
      {"shift", vkShift}, {"enter", vkReturn}, {"esc", vkEscape}, {"p", vkP},         {"m", vkM},
  };
  for (const TName& Entry : Names)
    if (Name == Entry.Name) return Entry.Key;
  return 0;
}

bool TKeyScript::ReadNextStep() {
  while (FIn.Next(FNextLine)) {
    std::istringstream Words(FNextLine);
    std::string Word;
    if (!(Words >> Word) || Word[0] == '#') continue;
    long long Frame = 0;
    if (!ParseNumber(Word, Frame) || Frame < 0) throw TLabError(FIn.Where() + Quoted(Word) + " is not a frame number");
    // FNextFrame starts at -1, so a first step at frame 0 passes; a repeated frame throws.
    if (Frame <= FNextFrame) throw TLabError(FIn.Where() + "frame " + Word + " does not follow the frame before it");
    FNextFrame = Frame;
    return true;
  }
  return false;
}

void TKeyScript::TakeNextKeys() {
  FDown.clear();
  std::istringstream Words(FNextLine);
  std::string Word;
  Words >> Word;  // the frame
  while (Words >> Word) {
    const int Key = VirtualKeyOfName(Word);
    if (Key == 0) throw TLabError(FIn.Where() + "unknown key " + Quoted(Word));
    FDown.push_back(Key);
  }
}

const std::vector<int>& TKeyScript::KeysAt(long long Frame) {
  if (!FStarted) {
    FStarted = true;
    FHasNext = ReadNextStep();
  }
  // With steps at 0 and 10, frames 0 to 9 return the first set. A jump past several steps runs
  // through them all and leaves the last one's keys.
  while (FHasNext && FNextFrame <= Frame) {
    TakeNextKeys();
    FHasNext = ReadNextStep();
  }
  return FDown;
}
