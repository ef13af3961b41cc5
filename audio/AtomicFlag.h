#pragma once
#include <atomic>

// A Boolean that the main thread writes and the audio thread reads without a
// lock. Ordering does not matter (a value one buffer old is fine), so relaxed
// loads and stores suffice. Unlike std::atomic it can be copied, which keeps
// the records that hold it plain values.
class TAtomicFlag {
public:
  TAtomicFlag() = default;
  TAtomicFlag(bool Value) : FValue(Value) {}
  TAtomicFlag(const TAtomicFlag& Other) : FValue(Other.Load()) {}
  TAtomicFlag& operator=(const TAtomicFlag& Other) {
    Store(Other.Load());
    return *this;
  }
  TAtomicFlag& operator=(bool Value) {
    Store(Value);
    return *this;
  }
  operator bool() const { return Load(); }

  bool Load() const { return FValue.load(std::memory_order_relaxed); }
  void Store(bool Value) { FValue.store(Value, std::memory_order_relaxed); }

private:
  std::atomic<bool> FValue{false};
};
