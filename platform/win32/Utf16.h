#pragma once
#include <string>
#include <string_view>

// Windows takes text as UTF-16; the program keeps it as UTF-8.
std::wstring WideFromUtf8(std::string_view Text);
std::string Utf8FromWide(std::wstring_view Text);
