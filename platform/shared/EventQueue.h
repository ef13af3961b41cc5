#pragma once
#include <array>
#include <cstddef>

#include "platform/Platform.h"

// The events a backend has taken from its system and not yet handed to the
// program, in a fixed ring so that no frame allocates. The program takes them
// all between two frames, so the ring never fills in practice. When it does,
// a new paint, resize, key or click is dropped, but a request to close or to
// end always finds room: the newest other event gives way and the request
// goes to the back; among nothing but such requests, one of the same kind
// already waiting stands for it. So every kind of request that was made
// reaches the program, in order.
class TEventQueue {
public:
  static constexpr size_t Capacity = 64;

  void Push(const TEvent& Event);
  bool Pop(TEvent& Event);
  bool Empty() const { return FCount == 0; }
  void Clear() { FFirst = FCount = 0; }

private:
  TEvent& At(size_t Index) { return FEvents[(FFirst + Index) % Capacity]; }

  std::array<TEvent, Capacity> FEvents{};
  size_t FFirst = 0;
  size_t FCount = 0;
};
