#pragma once
#include <optional>
#include <string>
#include <vector>

// What gravliths-lab run is asked to do.
struct TRunOptions {
  unsigned long long Seed = 0;
  long long Frames = 0;
  double Dt = 1.0 / 60.0;
  std::optional<std::string> KeyFile;
  long long Every = 0;
  bool Check = false;
  std::optional<std::string> PngFile;
};

// The options of run's arguments; throws TLabError at the first unknown,
// repeated, missing or bad one.
TRunOptions ParseRunOptions(const std::vector<std::string>& Args);
