# Resources embedded into the game executable.
add_library(gravliths_resources INTERFACE)
