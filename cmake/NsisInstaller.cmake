# Run by CPack's External generator: compiles the installer
# (resources/windows/gravliths.nsi) from the files CPack has staged.
set(installer ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.exe)
execute_process(
  COMMAND ${CPACK_GRAVLITHS_MAKENSIS} -V2 -DVERSION=${CPACK_PACKAGE_VERSION} -DSTAGE=${CPACK_TEMPORARY_DIRECTORY}
          -DICON=${CPACK_GRAVLITHS_ICON} -DOUTFILE=${installer} ${CPACK_GRAVLITHS_NSI}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${installer})
  message(FATAL_ERROR "makensis could not build ${installer} (${result})")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${installer})
