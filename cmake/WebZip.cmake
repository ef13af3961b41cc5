# Run by CPack's External generator: the zip of the site's files CPack has
# staged, at its top.
include(${CMAKE_CURRENT_LIST_DIR}/DeterministicZip.cmake)
set(zip ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
gravliths_zip(${zip} ${CPACK_TEMPORARY_DIRECTORY} "")
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
