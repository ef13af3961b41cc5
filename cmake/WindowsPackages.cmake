# Run by CPack's External generator from the files CPack has staged: writes
# the zip, and compiles the installer (resources/windows/gravliths.nsi).
include(${CMAKE_CURRENT_LIST_DIR}/DeterministicZip.cmake)
set(base ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME})
gravliths_zip(${base}.zip ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_PACKAGE_FILE_NAME})

execute_process(
  COMMAND ${CPACK_GRAVLITHS_MAKENSIS} -V2 -DVERSION=${CPACK_PACKAGE_VERSION} -DSTAGE=${CPACK_TEMPORARY_DIRECTORY}
          -DICON=${CPACK_GRAVLITHS_ICON} -DOUTFILE=${base}.exe ${CPACK_GRAVLITHS_NSI}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${base}.exe)
  message(FATAL_ERROR "makensis could not build ${base}.exe (${result})")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${base}.zip ${base}.exe)
