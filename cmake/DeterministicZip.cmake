# gravliths_zip(ZIP FOLDER PREFIX): writes ZIP holding the files under
# FOLDER, inside a folder PREFIX unless it is empty. The same files always
# make the same zip: they go in in the order of their names, each with the
# time SOURCE_DATE_EPOCH (or now, without it) in UTC and the same
# permissions, and without the extra fields of Unix owners and times.
# Included by the packages' CPack scripts.
function(gravliths_zip zip folder prefix)
  get_filename_component(zip_name ${zip} NAME)
  set(work ${CPACK_TOPLEVEL_DIRECTORY}/zip/${zip_name})
  file(REMOVE_RECURSE ${work} ${zip})
  file(COPY ${folder}/ DESTINATION ${work}/${prefix})
  file(GLOB_RECURSE files RELATIVE ${work} LIST_DIRECTORIES false ${work}/*)
  list(SORT files)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(time $ENV{SOURCE_DATE_EPOCH})
  else()
    string(TIMESTAMP time "%s" UTC)
  endif()
  list(TRANSFORM files PREPEND ${work}/ OUTPUT_VARIABLE paths)
  file(CHMOD ${paths} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND touch -h -d @${time} ${files} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -D -q ${zip} ${files}
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT EXISTS ${zip})
    message(FATAL_ERROR "zip could not write ${zip} (${result})")
  endif()
endfunction()
