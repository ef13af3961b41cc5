/*
 * Holds the title, version and splash duration the program's parts share.
 */
#pragma once

constexpr const char* GameTitle = "Gravliths";
constexpr const char* GameVersion = "0.2.7";
constexpr unsigned SplashDurationMs = 3000;
