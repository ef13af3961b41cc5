# The Debian package: `cmake --build --preset release --target package` writes
# gravliths_<version>_<architecture>.deb with the program in /usr/games, the
# files of cmake/Install.cmake under /usr/share and a copyright file and
# changelog. dpkg-shlibdeps computes the dependencies from the program's
# shared libraries.
set(GRAVLITHS_MAINTAINER "The Gravliths developers <developers@gravliths.org>")
set(GRAVLITHS_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/gravliths)

# Files only the package holds; a plain `cmake --install` leaves them out.
install(TARGETS gravliths RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
# The copyright file carries the terms of LICENSE (after its title and
# copyright line) as the format's indented lines, "." for an empty one.
file(READ LICENSE GRAVLITHS_LICENSE_TEXT)
string(REGEX REPLACE "^[^\n]*\n\nCopyright[^\n]*\n\n" "" GRAVLITHS_LICENSE_TEXT "${GRAVLITHS_LICENSE_TEXT}")
string(STRIP "${GRAVLITHS_LICENSE_TEXT}" GRAVLITHS_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" GRAVLITHS_LICENSE_TEXT " ${GRAVLITHS_LICENSE_TEXT}")
string(REPLACE "\n" "\n " GRAVLITHS_LICENSE_TEXT "${GRAVLITHS_LICENSE_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
configure_file(resources/debian/copyright.in ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
# The changelog entry is dated when the build is configured, or at
# SOURCE_DATE_EPOCH for a reproducible package.
string(TIMESTAMP GRAVLITHS_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
gravliths_compressed_text(GRAVLITHS_CHANGELOG debian/changelog.in)
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright ${GRAVLITHS_CHANGELOG} DESTINATION ${GRAVLITHS_PACKAGE_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gravliths)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${GRAVLITHS_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade space shooter in glowing vector lines")
set(CPACK_PACKAGE_DESCRIPTION "Steer a small ship through a playfield whose edges wrap around, shoot the
drifting rocks, the Gravliths, that break into smaller ones when hit, dodge
and shoot the hostile saucer, and jump through hyperspace at the risk of
losing the ship. Every sound is computed live by a small software
synthesizer.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package of the shared files and the package's own; the program
# component, which is for bindir, stays out.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL data debian)
include(CPack)
