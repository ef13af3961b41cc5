#include "platform/shared/EventQueue.h"

namespace {

bool IsRequest(const TEvent& Event) { return Event.Kind == TEvent::Close || Event.Kind == TEvent::Quit; }

}  // namespace

void TEventQueue::Push(const TEvent& Event) {
  if (FCount < Capacity) {
    At(FCount++) = Event;
    return;
  }
  if (!IsRequest(Event)) return;
  for (size_t I = FCount; I-- > 0;) {
    if (IsRequest(At(I))) continue;
    // The newest other event gives way; the request goes to the back, behind those after it.
    for (; I + 1 < FCount; ++I) At(I) = At(I + 1);
    At(I) = Event;
    return;
  }
  for (size_t I = 0; I < FCount; ++I)
    if (At(I).Kind == Event.Kind) return;
  At(FCount - 1) = Event;  // every one waiting is the other kind: the newest of them stands for the rest
}

bool TEventQueue::Pop(TEvent& Event) {
  if (FCount == 0) return false;
  Event = FEvents[FFirst];
  FFirst = (FFirst + 1) % Capacity;
  --FCount;
  return true;
}
