#pragma once
#include <array>
#include <cstddef>

#include "platform/Platform.h"

// The events the window procedures hand the program, in a fixed ring so that
// no frame allocates. The program takes them all between two frames, so the
// ring never fills in practice; when it does, a new paint, resize or input
// event is dropped, but a request to close or to end always finds room.
class TEventQueue {
public:
  static constexpr size_t Capacity = 64;

  void Push(const TEvent& Event) {
    if (FCount == Capacity) {
      if (Event.Kind != TEvent::Close && Event.Kind != TEvent::Quit) return;
      FEvents[(FFirst + FCount - 1) % Capacity] = Event;  // the newest gives way
      return;
    }
    FEvents[(FFirst + FCount) % Capacity] = Event;
    ++FCount;
  }
  bool Pop(TEvent& Event) {
    if (FCount == 0) return false;
    Event = FEvents[FFirst];
    FFirst = (FFirst + 1) % Capacity;
    --FCount;
    return true;
  }
  bool Empty() const { return FCount == 0; }

private:
  std::array<TEvent, Capacity> FEvents{};
  size_t FFirst = 0;
  size_t FCount = 0;
};
