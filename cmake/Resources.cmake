# Files embedded into the game executable as named raw-data resources, which
# FindResource (app/Resources.h) looks up at run time. Each one becomes a
# small generated source that pulls the file's bytes in with the assembler,
# so a changed file only reassembles that source.
add_library(gravliths_resources INTERFACE)

function(gravliths_embed_resource name file)
  set(RESOURCE_NAME ${name})
  set(RESOURCE_FILE ${file})
  string(MAKE_C_IDENTIFIER "gravliths_resource_${name}" RESOURCE_SYMBOL)
  set(source ${CMAKE_BINARY_DIR}/resources/${name}.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedResource.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(gravliths_resources INTERFACE ${source})
endfunction()

gravliths_embed_resource(MAINICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/128x128/gravliths.png)
if(GRAVLITHS_EMBED_SPLASH)
  gravliths_embed_resource(SPLASH_IMG ${CMAKE_CURRENT_SOURCE_DIR}/resources/splash.png)
endif()
