# The browser package: `cmake --build --preset web --target package` writes
# Gravliths-<version>-web.zip, holding the site's files as `cmake --install`
# puts them (platform/web), at the top of the zip, ready for any static host.
set(CPACK_PACKAGE_NAME Gravliths)
set(CPACK_PACKAGE_VENDOR "The Gravliths developers")
set(CPACK_PACKAGE_FILE_NAME Gravliths-${PROJECT_VERSION}-web)
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/WebZip.cmake)
include(CPack)
