#pragma once
#include <string>

#include "app/Version.h"

// The main window's caption: the title and the version, "Title (vX.Y.Z)".
inline std::string MainWindowCaption() { return std::string(GameTitle) + " (v" + GameVersion + ")"; }
