# The Windows program: the Win32 backend, the game executable with its
# resources, the unit tests (run under Wine by CTest) and the packages.
# Included by the top-level CMakeLists.txt when cross-building for Windows.
enable_language(RC)

add_compile_definitions(WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
# Statically linked, so the executables need the system's DLLs only.
add_link_options(-static)
# No link time in the executables' headers, so that a build can be repeated
# byte for byte.
add_link_options(-Wl,--no-insert-timestamp)

# The Win32 backend: windows and messages, GDI, winmm, and pictures decoded
# by the system's imaging component.
gravliths_sources(WIN32_SOURCES platform/win32)
add_library(gravliths_win32 STATIC ${WIN32_SOURCES})
target_link_libraries(gravliths_win32 PUBLIC gravliths_platform_shared user32 gdi32 winmm windowscodecs ole32 uuid)

if(GRAVLITHS_TESTS)
  # Test executables run under Wine, in a prefix of this build's own.
  set(GRAVLITHS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "Wine prefix the tests run in")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${GRAVLITHS_WINE_PREFIX})
  # The tests are listed when CTest runs, in the prefix the build makes once,
  # so that listing them waits for no prefix being made.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
  add_custom_command(OUTPUT ${GRAVLITHS_WINE_PREFIX}/system.reg
                     COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit
                     COMMENT "Making the Wine prefix the tests run in")
  add_custom_target(gravliths-wine-prefix ALL DEPENDS ${GRAVLITHS_WINE_PREFIX}/system.reg)

  # Debian ships GoogleTest's sources but no mingw build of it.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  enable_testing()
  add_subdirectory(tests)
endif()

# The program's resources: the icon in seven sizes, the raw-data resources
# (the splash picture) as RCDATA, the version information and the manifest
# (per-monitor DPI aware).
set(GRAVLITHS_RESOURCE_MECHANISM rcdata)
include(cmake/Resources.cmake)
get_property(GRAVLITHS_RCDATA GLOBAL PROPERTY GRAVLITHS_RCDATA)
get_property(GRAVLITHS_RCDATA_FILES GLOBAL PROPERTY GRAVLITHS_RCDATA_FILES)
set(GRAVLITHS_ICON ${PROJECT_SOURCE_DIR}/resources/icons/gravliths.ico)
# The manifest names the program's assembly with the project's version.
set(GRAVLITHS_MANIFEST ${CMAKE_BINARY_DIR}/generated/gravliths.manifest)
configure_file(resources/windows/gravliths.manifest.in ${GRAVLITHS_MANIFEST} @ONLY)
set(GRAVLITHS_DESCRIPTION "Gravliths, an arcade space shooter in glowing vector lines")
set(GRAVLITHS_RC ${CMAKE_BINARY_DIR}/generated/gravliths.rc)
configure_file(resources/windows/gravliths.rc.in ${GRAVLITHS_RC} @ONLY)
set_source_files_properties(${GRAVLITHS_RC} PROPERTIES OBJECT_DEPENDS
                            "${GRAVLITHS_ICON};${GRAVLITHS_MANIFEST};${GRAVLITHS_RCDATA_FILES}")

# A program of the windows subsystem: no console opens with it.
add_executable(gravliths WIN32 app/main.cpp ${GRAVLITHS_RC})
target_link_libraries(gravliths PRIVATE gravliths_app gravliths_win32 gravliths_resources)
target_link_options(gravliths PRIVATE -s)

# Packages: a zip of the program, a short read-me and the licence, and an
# installer compiled by NSIS (Program Files, a Start-menu shortcut, an
# uninstaller registered with Windows).
# The read-me and the licence with Windows line ends.
configure_file(resources/windows/README.txt.in ${CMAKE_BINARY_DIR}/generated/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${CMAKE_BINARY_DIR}/generated/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS gravliths RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/generated/README.txt ${CMAKE_BINARY_DIR}/generated/LICENSE.txt DESTINATION .)

find_program(GRAVLITHS_MAKENSIS makensis REQUIRED)
set(CPACK_PACKAGE_NAME Gravliths)
set(CPACK_PACKAGE_VENDOR "The Gravliths developers")
set(CPACK_PACKAGE_FILE_NAME Gravliths-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/WindowsPackages.cmake)
set(CPACK_GRAVLITHS_MAKENSIS ${GRAVLITHS_MAKENSIS})
set(CPACK_GRAVLITHS_NSI ${PROJECT_SOURCE_DIR}/resources/windows/gravliths.nsi)
set(CPACK_GRAVLITHS_ICON ${GRAVLITHS_ICON})
include(CPack)
