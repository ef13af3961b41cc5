#pragma once
#include <cstddef>
#include <cstdint>

// Sets Count pixels from First on to Pixel, at the speed of memory: a pixel
// whose four bytes are alike (black, above all) is one memset; any other is
// written by the processor's string store where it has one and the run is
// long, else sixteen bytes at a store.
void FillPixels(uint32_t* First, size_t Count, uint32_t Pixel);
