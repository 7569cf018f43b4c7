# Installs the standard layout: the launcher on PATH, the program beside it in libexec, the
# picture and sound tree, the desktop entry, the AppStream metainfo and the hicolor icons.
include(GNUInstallDirs)

set(LAGUNOV_APP_ID cz.lagunov.Lagunov)

install(TARGETS lagunov RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lagunov)
install(PROGRAMS packaging/lagunov.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME lagunov)
install(DIRECTORY assets/image assets/sound DESTINATION ${CMAKE_INSTALL_DATADIR}/lagunov)
install(FILES packaging/${LAGUNOV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${LAGUNOV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES src/pictures/builtin/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${LAGUNOV_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lagunov)
set(CPACK_PACKAGE_VENDOR "The Lagunov team")
set(CPACK_PACKAGE_CONTACT "The Lagunov team <lagunov@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Picture quiz journey and encyclopedia for children, in Czech")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Every library the program links (the package test checks this against the binary), the
# X platform plugin Qt loads at run time, and the fonts the screens letter with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, libsdl2-mixer-2.0-0 (>= 2.6), libsdl2-2.0-0 (>= 2.0.12), libjpeg62-turbo (>= 1:2.1), libpng16-16 (>= 1.6), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libc6 (>= 2.34), fonts-lato, fonts-liberation2")
include(CPack)
