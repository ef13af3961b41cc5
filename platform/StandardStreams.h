#pragma once

// Gives standard output and standard error somewhere to go before the
// program prints an answer to its arguments. A Windows program with a window
// of its own starts without them; there they are the console it was started
// from, if it was. Returns false when there is nowhere to print, and the
// answer is then dropped. Each backend defines this once.
bool ConnectStandardStreams();
