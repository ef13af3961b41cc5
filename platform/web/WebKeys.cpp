/*
 * Turns browser key events into virtual-key codes and keeps a fixed table of the keys held down.
 * The code from VirtualKeyOf goes to Press or Release together with the event's own code string,
 * and IsDown then searches by virtual-key code alone. An entry whose virtual key is 0 is free, and
 * Press, Find and IsDown rely on that.
 */
#include "platform/web/WebKeys.h"

#include <algorithm>
#include <iterator>

#include "platform/VirtualKeys.h"

namespace {

struct TCodeKey {
  std::string_view Code;
  int VirtualKey;
};

constexpr TCodeKey CodeKeys[] = {
    {"Enter", vkReturn},        {"NumpadEnter", vkReturn},   {"ShiftLeft", vkShift},  {"ShiftRight", vkShift},
    {"ControlLeft", vkControl}, {"ControlRight", vkControl}, {"Escape", vkEscape},    {"Space", vkSpace},
    {"ArrowLeft", vkLeft},      {"ArrowUp", vkUp},           {"ArrowRight", vkRight}, {"ArrowDown", vkDown},
    {"Pause", vkPause},
};

}  // namespace

// A one-byte key that is a letter gives its capital, so q gives 16 + 65 = 81; anything else, such
// as a digit or a letter of two UTF-8 bytes, is looked up by its place.
int VirtualKeyOf(std::string_view Key, std::string_view Code) {
  if (Key.size() == 1) {
    const char C = Key[0];
    if (C >= 'a' && C <= 'z') return C - 'a' + 'A';
    if (C >= 'A' && C <= 'Z') return C;
  }
  for (const TCodeKey& Entry : CodeKeys)
    if (Entry.Code == Code) return Entry.VirtualKey;
  return 0;
}

bool IsGameKey(int VirtualKey) {
  return std::any_of(std::begin(GameKeys), std::end(GameKeys), [VirtualKey](int Key) { return Key == VirtualKey; });
}

// A non-empty code decides alone, so a key is still found when its character changed between press
// and release.
TKeyStates::THeldKey* TKeyStates::Find(std::string_view Code, int VirtualKey) {
  for (THeldKey& Held : FHeld)
    if (Held.VirtualKey != 0 && std::string_view(Held.Code.data()) == Code &&
        (!Code.empty() || Held.VirtualKey == VirtualKey))
      return &Held;
  return nullptr;
}

void TKeyStates::Press(std::string_view Code, int VirtualKey) {
  // At most 31 characters fit, because Find reads the stored code up to its closing zero.
  if (VirtualKey == 0 || Code.size() >= sizeof THeldKey::Code) return;
  THeldKey* Held = Find(Code, VirtualKey);
  for (size_t I = 0; !Held && I < FHeld.size(); ++I)
    if (FHeld[I].VirtualKey == 0) Held = &FHeld[I];
  if (!Held) return;  // every entry taken: the key goes unseen
  std::fill(Held->Code.begin(), Held->Code.end(), '\0');
  std::copy(Code.begin(), Code.end(), Held->Code.begin());
  Held->VirtualKey = VirtualKey;
}

void TKeyStates::Release(std::string_view Code, int VirtualKey) {
  if (THeldKey* Held = Find(Code, VirtualKey)) *Held = {};
}

bool TKeyStates::IsDown(int VirtualKey) const {
  return VirtualKey != 0 && std::any_of(FHeld.begin(), FHeld.end(),
                                        [VirtualKey](const THeldKey& K) { return K.VirtualKey == VirtualKey; });
}
