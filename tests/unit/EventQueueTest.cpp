#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shared/EventQueue.h"

namespace {

std::vector<TEvent> Drain(TEventQueue& Queue) {
  std::vector<TEvent> Events;
  for (TEvent Event; Queue.Pop(Event);) Events.push_back(Event);
  return Events;
}

std::string KindsOf(const std::vector<TEvent>& Events) {
  std::string Kinds;
  for (const TEvent& Event : Events) Kinds += "CQPRKc"[Event.Kind];
  return Kinds;
}

}  // namespace

// Events come out in the order they went in; a full queue drops new events
// but makes room for a request to close, so that one is never lost.
TEST(EventQueue, KeepsOrderAndAlwaysTakesAClose) {
  TEventQueue Queue;
  for (size_t I = 0; I < TEventQueue::Capacity + 3; ++I) Queue.Push({TEvent::KeyDown, static_cast<int>(I)});
  Queue.Push({TEvent::Close, 0});
  TEvent Event;
  for (size_t I = 0; I + 1 < TEventQueue::Capacity; ++I) {
    ASSERT_TRUE(Queue.Pop(Event));
    EXPECT_EQ(Event.Kind, TEvent::KeyDown);
    EXPECT_EQ(Event.Key, static_cast<int>(I));
  }
  ASSERT_TRUE(Queue.Pop(Event));
  EXPECT_EQ(Event.Kind, TEvent::Close);
  EXPECT_FALSE(Queue.Pop(Event));
  EXPECT_TRUE(Queue.Empty());
}

// A full queue: a request takes the place of the newest other event and goes
// to the back; among requests only, a kind already waiting is not added
// twice, and a kind not yet waiting still gets in. Letters: Close, Quit,
// Paint, Resize, KeyDown, click.
TEST(EventQueue, AFullQueueLosesNoKindOfRequest) {
  struct TCase {
    const char* Name;
    TEvent::TKind Fill;    // the queue full of these
    TEvent::TKind Newest;  // but for its newest
    TEvent::TKind Pushed;
    const char* Tail;  // the last three that come out
  };
  const TCase Cases[] = {
      {"a click after paints is dropped", TEvent::Paint, TEvent::Paint, TEvent::Click, "PPP"},
      {"a quit replaces the newest paint", TEvent::Paint, TEvent::Paint, TEvent::Quit, "PPQ"},
      {"a close passes the quit behind it", TEvent::Paint, TEvent::Quit, TEvent::Close, "PQC"},
      {"a close among closes adds nothing", TEvent::Close, TEvent::Close, TEvent::Close, "CCC"},
      {"a quit among closes gets in", TEvent::Close, TEvent::Close, TEvent::Quit, "CCQ"},
      {"a close among a quit and closes is already there", TEvent::Close, TEvent::Quit, TEvent::Close, "CCQ"},
  };
  for (const TCase& Case : Cases) {
    TEventQueue Queue;
    for (size_t I = 0; I + 1 < TEventQueue::Capacity; ++I) Queue.Push({Case.Fill, 0});
    Queue.Push({Case.Newest, 0});
    Queue.Push({Case.Pushed, 0});
    const std::vector<TEvent> Events = Drain(Queue);
    ASSERT_EQ(Events.size(), TEventQueue::Capacity) << Case.Name;
    EXPECT_EQ(KindsOf(Events).substr(TEventQueue::Capacity - 3), Case.Tail) << Case.Name;
  }
}

TEST(EventQueue, ClearEmptiesAndTheRingWrapsAround) {
  TEventQueue Queue;
  for (int Round = 0; Round < 3; ++Round) {
    for (size_t I = 0; I < TEventQueue::Capacity - 1; ++I) Queue.Push({TEvent::KeyDown, static_cast<int>(I)});
    const std::vector<TEvent> Events = Drain(Queue);
    ASSERT_EQ(Events.size(), TEventQueue::Capacity - 1) << Round;
    for (size_t I = 0; I < Events.size(); ++I) EXPECT_EQ(Events[I].Key, static_cast<int>(I)) << Round;
  }
  Queue.Push({TEvent::Close, 0});
  Queue.Clear();
  EXPECT_TRUE(Queue.Empty());
  TEvent Event;
  EXPECT_FALSE(Queue.Pop(Event));
}
