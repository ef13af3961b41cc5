# Files embedded into the game executable as named raw-data resources, which
# FindEmbeddedResource (app/Resources.h) looks up at run time. Each one becomes
# a small generated source that registers the file's bytes under its name, so
# a changed file only rebuilds that source. How the bytes get in is the
# platform's: GRAVLITHS_RESOURCE_MECHANISM names a
# gravliths_embed_resource_<mechanism>(name file) below; a platform with a way
# of its own adds a function beside them.
add_library(gravliths_resources INTERFACE)
set(GRAVLITHS_RESOURCE_MECHANISM elf CACHE STRING "How resources are embedded: elf (assembler) or bytes (C++ array)")

# ELF objects: the assembler pulls the file in with .incbin.
function(gravliths_embed_resource_elf name file source)
  string(MAKE_C_IDENTIFIER "gravliths_resource_${name}" RESOURCE_SYMBOL)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedResource.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
endfunction()

# Any platform: the bytes written out as a C++ array at configure time, which
# runs again when the file changes.
function(gravliths_embed_resource_bytes name file source)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," RESOURCE_BYTES "${hex}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ResourceBytes.cpp.in ${source} @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()

# Windows: the program's .rc file compiles the file in as raw data (RCDATA),
# and the source registers it under its name at start-up.
function(gravliths_embed_resource_rcdata name file source)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RcDataResource.cpp.in ${source} @ONLY)
  set_property(GLOBAL APPEND_STRING PROPERTY GRAVLITHS_RCDATA "${name} RCDATA \"${file}\"\n")
  set_property(GLOBAL APPEND PROPERTY GRAVLITHS_RCDATA_FILES ${file})
endfunction()

function(gravliths_embed_resource name file)
  set(RESOURCE_NAME ${name})
  set(RESOURCE_FILE ${file})
  set(source ${CMAKE_BINARY_DIR}/resources/${name}.cpp)
  cmake_language(CALL gravliths_embed_resource_${GRAVLITHS_RESOURCE_MECHANISM} ${name} ${file} ${source})
  target_sources(gravliths_resources INTERFACE ${source})
endfunction()

# On Windows the window class takes the icon from the .rc's icon resource.
if(NOT WIN32)
  gravliths_embed_resource(MAINICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/128x128/gravliths.png)
endif()
if(GRAVLITHS_EMBED_SPLASH)
  gravliths_embed_resource(SPLASH_IMG ${CMAKE_CURRENT_SOURCE_DIR}/resources/splash.png)
endif()
