#include "platform/StandardStreams.h"

// The page's standard streams are the browser's console.
bool ConnectStandardStreams() { return true; }
