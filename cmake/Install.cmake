# What `cmake --install` puts under the prefix: the game, its desktop entry,
# its icon in every size in the hicolor theme, its AppStream metainfo and its
# manual page, each where desktops and man look for them.
include(GNUInstallDirs)
set(GRAVLITHS_APP_ID org.gravliths.Gravliths)

# Configures a text file from its template in resources/ and compresses it at
# the highest level and without a time stamp, as Debian ships manual pages and
# changelogs; sets out to the compressed file.
function(gravliths_compressed_text out template)
  cmake_path(GET template STEM LAST_ONLY name)
  set(text ${CMAKE_BINARY_DIR}/compressed/${name})
  configure_file(resources/${template} ${text} @ONLY)
  add_custom_command(OUTPUT ${text}.gz COMMAND gzip -9n -c ${text} > ${text}.gz DEPENDS ${text} VERBATIM)
  add_custom_target(compress-${name} ALL DEPENDS ${text}.gz)
  # Made with the program, so that building it makes every installed file.
  add_dependencies(gravliths compress-${name})
  set(${out} ${text}.gz PARENT_SCOPE)
endfunction()

# The program goes to bindir; the Debian package takes it to games/ instead
# (cmake/Package.cmake), so it is a component of its own.
install(TARGETS gravliths RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)

install(FILES resources/${GRAVLITHS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT data)
# The metainfo's release is the project's version, filled in by the build.
configure_file(resources/${GRAVLITHS_APP_ID}.metainfo.xml.in ${GRAVLITHS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${GRAVLITHS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/${size}x${size}/gravliths.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GRAVLITHS_APP_ID}.png COMPONENT data)
endforeach()
gravliths_compressed_text(GRAVLITHS_MANPAGE gravliths.6.in)
install(FILES ${GRAVLITHS_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)

include(cmake/Package.cmake)
