#include "platform/StandardStreams.h"

// A Linux program's standard streams are those it was started with.
bool ConnectStandardStreams() { return true; }
