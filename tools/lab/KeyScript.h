#pragma once
#include <string>
#include <vector>

#include "tools/lab/KeySource.h"
#include "tools/lab/LineReader.h"

// Which keys are down from which frame on: lines "FRAME KEY...", frames in
// increasing order; a frame alone releases every key.
class TKeyScript : public TKeySource {
public:
  // Throws TLabError naming the line of the first problem.
  static TKeyScript Parse(TLineReader& In);

  // The virtual-key codes down during Frame.
  const std::vector<int>& KeysAt(long long Frame) override;

private:
  struct TStep {
    long long Frame;
    std::vector<int> Keys;
  };
  std::vector<TStep> FSteps;
  size_t FNext = 0;
  std::vector<int> FNone;
};

// The virtual-key code of a key name of the script, or 0 for an unknown name.
int VirtualKeyOfName(const std::string& Name);
