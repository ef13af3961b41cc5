#pragma once
#include <array>
#include <string_view>

// The virtual-key code of a browser key event: letters by the character the
// key gives (so the keyboard layout decides, as on the desktop), every other
// key by its place on the keyboard; 0 for a key the game has no code for.
int VirtualKeyOf(std::string_view Key, std::string_view Code);

// Whether the page keeps the browser's own action for this key from
// happening: for the game's keys, so that arrows and Space do not scroll.
bool IsGameKey(int VirtualKey);

// The keys held down, each by the physical key that went down, so that
// releasing the left Ctrl leaves Ctrl down while the right one is held. A key
// whose event names no physical key (an empty code, as some browsers and
// keyboards send) is told apart by its virtual-key code instead.
class TKeyStates {
public:
  void Press(std::string_view Code, int VirtualKey);
  void Release(std::string_view Code, int VirtualKey);
  void ReleaseAll() { FHeld = {}; }
  bool IsDown(int VirtualKey) const;

private:
  struct THeldKey {
    std::array<char, 32> Code{};  // as long as a browser event's code can be
    int VirtualKey = 0;           // 0 for a free entry
  };
  THeldKey* Find(std::string_view Code, int VirtualKey);

  std::array<THeldKey, 32> FHeld{};  // more keys than a keyboard sends at once
};
