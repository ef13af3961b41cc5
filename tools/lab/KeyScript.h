#pragma once
#include <string>
#include <vector>

#include "tools/lab/KeySource.h"
#include "tools/lab/LineReader.h"

// Which keys are down from which frame on: lines "FRAME KEY...", frames in
// increasing order; a frame alone releases every key. The script is read as
// the frames reach it, at most one step ahead, so that a script of any length
// takes the memory of one line and a run reads no step past the first one
// after its last frame.
class TKeyScript : public TKeySource {
public:
  // In is the caller's and outlives the script.
  explicit TKeyScript(TLineReader& In) : FIn(In) {}

  // The virtual-key codes down during Frame; frames are asked for in order.
  // Throws TLabError naming the line of the first problem read on the way.
  const std::vector<int>& KeysAt(long long Frame) override;

private:
  // Reads the next step's frame, keeping its line for its keys; false at the
  // end of the script.
  bool ReadNextStep();
  // The keys of the step read last become the keys down.
  void TakeNextKeys();

  TLineReader& FIn;
  bool FStarted = false;
  bool FHasNext = false;
  long long FNextFrame = -1;
  std::string FNextLine;
  std::vector<int> FDown;
};

// The virtual-key code of a key name of the script, or 0 for an unknown name.
int VirtualKeyOfName(const std::string& Name);
