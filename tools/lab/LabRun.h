#pragma once
#include <string>
#include <vector>

// gravliths-lab run: the real game headless, frame by frame, from a seed and
// a key script. Returns the exit status; throws TLabError on bad arguments.
int LabRun(const std::vector<std::string>& Args);
