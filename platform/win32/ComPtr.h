#pragma once
#include <unknwn.h>

// Owns one reference to a COM object and releases it on every path.
template <class T>
class TComPtr {
public:
  TComPtr() = default;
  ~TComPtr() { Reset(); }
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;

  T* Get() const { return FObject; }
  T* operator->() const { return FObject; }
  // Where a creating call stores a new reference; drops the one held.
  T** Receive() {
    Reset();
    return &FObject;
  }
  void Reset() {
    if (FObject) FObject->Release();
    FObject = nullptr;
  }

private:
  T* FObject = nullptr;
};
