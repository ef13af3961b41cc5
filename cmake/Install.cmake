# What `cmake --install` puts under the prefix: the game, its desktop entry,
# its icon in every size in the hicolor theme and its AppStream metainfo,
# each where desktops look for them.
include(GNUInstallDirs)
set(GRAVLITHS_APP_ID org.gravliths.Gravliths)

install(TARGETS gravliths RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/${GRAVLITHS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's release is the project's version, filled in by the build.
configure_file(resources/${GRAVLITHS_APP_ID}.metainfo.xml.in ${GRAVLITHS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${GRAVLITHS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/${size}x${size}/gravliths.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GRAVLITHS_APP_ID}.png)
endforeach()
