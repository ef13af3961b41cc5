# How the builds declare their test programs: GoogleTest programs, and the
# tests that need what another build or target makes, such as the Windows and
# browser builds' tests that compare with the Linux build.
include_guard(GLOBAL)
include(GoogleTest)

if(EMSCRIPTEN)
  # WebAssembly programs of the tests run under node.
  set(GRAVLITHS_NODE /usr/bin/node --no-experimental-fetch)
  set(GRAVLITHS_NODE_PROGRAM_OPTIONS -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endif()

# gravliths_test_program(TARGET [OWN_HEADER] LABEL label SOURCES source...
#                        LIBRARIES library... [PROPERTIES property value...])
# A GoogleTest program of the sources, linked with the libraries. Natively and
# under Wine each of its tests is a test of its own, labelled LABEL, listed
# when the program is built (or, under Wine, when CTest runs); in WebAssembly
# the whole program is one test, LABEL.unit, run under node. The properties
# are set on every test. OWN_HEADER: the program is compiled with other
# definitions than the build's first test program (a library's, such as
# SDL's), so it cannot take that program's precompiled header.
function(gravliths_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "OWN_HEADER" "LABEL" "SOURCES;LIBRARIES;PROPERTIES")
  add_executable(${target} ${PROGRAM_SOURCES})
  target_link_libraries(${target} PRIVATE ${PROGRAM_LIBRARIES} GTest::gtest GTest::gtest_main)
  # GoogleTest's header is the largest part of every test source; the build's
  # first test program precompiles it, and the others take its copy. Put
  # first, it lets GCC 12 inline std::string's copies in a way that sets off
  # its known false alarms of reads and writes out of bounds, which the tests'
  # own strings cannot cause.
  get_property(header_owner GLOBAL PROPERTY GRAVLITHS_TEST_HEADER_OWNER)
  if(header_owner AND NOT PROGRAM_OWN_HEADER)
    target_precompile_headers(${target} REUSE_FROM ${header_owner})
  else()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
  endif()
  if(NOT header_owner)
    set_property(GLOBAL PROPERTY GRAVLITHS_TEST_HEADER_OWNER ${target})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE ${GRAVLITHS_NODE_PROGRAM_OPTIONS})
    add_test(NAME ${PROGRAM_LABEL}.unit COMMAND ${GRAVLITHS_NODE} $<TARGET_FILE:${target}>)
    set_tests_properties(${PROGRAM_LABEL}.unit PROPERTIES LABELS ${PROGRAM_LABEL} ${PROGRAM_PROPERTIES})
  else()
    # Listing a program's tests under Wine starts Wine first.
    if(WIN32)
      set(discovery_timeout 60)
    else()
      set(discovery_timeout 30)
    endif()
    gtest_discover_tests(${target} PROPERTIES LABELS ${PROGRAM_LABEL} ${PROGRAM_PROPERTIES}
                         DISCOVERY_TIMEOUT ${discovery_timeout})
  endif()
endfunction()

# The Linux build (the release preset) that the Windows and browser builds'
# tests compare with: its lab draws the reference pictures, its runner plays
# the reference game.
set(GRAVLITHS_LINUX_BUILD ${PROJECT_SOURCE_DIR}/build/release CACHE PATH
    "The Linux build whose lab and runner the Windows and browser builds' tests compare with")
set(GRAVLITHS_LINUX_BUILD_COMMAND "cmake --preset release && cmake --build --preset release")

# gravliths_files_fixture(NAME LABEL label COMMAND command FILES file...)
# The test NAME, which fails at once with one line naming the command that
# makes the files when any is missing, such as those of another build or of
# a target that is not built by default. It sets up the fixture NAME, which
# the tests that need the files require: CTest runs it first and runs none
# of them without the files.
function(gravliths_files_fixture name)
  cmake_parse_arguments(PARSE_ARGV 1 CHECK "" "LABEL;COMMAND" "FILES")
  add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/toolkit/check_built.sh ${CHECK_COMMAND}
                                     ${CHECK_FILES})
  set_tests_properties(${name} PROPERTIES LABELS ${CHECK_LABEL} FIXTURES_SETUP ${name})
endfunction()
