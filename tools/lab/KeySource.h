#pragma once
#include <cstdio>
#include <vector>

// Where the lab's key state comes from, frame by frame.
class TKeySource {
public:
  virtual ~TKeySource() = default;
  // The virtual-key codes down during Frame; frames are asked for in order.
  virtual const std::vector<int>& KeysAt(long long Frame) = 0;
  // The file the keys are read from, if they come from one.
  virtual std::FILE* File() const { return nullptr; }
};
