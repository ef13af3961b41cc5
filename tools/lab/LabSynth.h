#pragma once
#include <cstdio>
#include <string>
#include <vector>

// gravliths-lab synth: the synthesizer alone, driven by commands read one per
// line from In; every sample a fill computes goes to standard output as a
// decimal number on its own line. Throws TLabError, naming the line, at the
// first bad command, once the samples of the lines before it are out, and
// when In cannot be read or the samples cannot be written.
int LabSynth(const std::vector<std::string>& Args, std::FILE* In);
