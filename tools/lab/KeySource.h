#pragma once
#include <vector>

// Where the lab's key state comes from, frame by frame.
class TKeySource {
public:
  virtual ~TKeySource() = default;
  // The virtual-key codes down during Frame; frames are asked for in order.
  virtual const std::vector<int>& KeysAt(long long Frame) = 0;
};
