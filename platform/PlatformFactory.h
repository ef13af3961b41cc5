#pragma once
#include <memory>
#include <string>

#include "platform/Platform.h"

// The backend the build was made for, brought up and ready for windows. When
// it cannot start (no display, for one) it gives nullptr and Error holds one
// line that says what is missing. Each backend defines this once.
std::unique_ptr<TPlatform> CreatePlatform(std::string& Error);
