# Installs the layout of a Debian game: the launcher in games/, the program it starts in
# libexec/lagunov/, the picture and sound tree in share/games/lagunov; the desktop entry, the
# AppStream metainfo, the hicolor icons, the manual page, the copyright and the changelog in
# their usual places. The launcher finds the other two relative to itself.
include(GNUInstallDirs)

set(LAGUNOV_APP_ID cz.lagunov.Lagunov)
set(LAGUNOV_GAMES_DIR games)
set(LAGUNOV_PROGRAM_DIR libexec/lagunov)
set(LAGUNOV_DATA_DIR share/games/lagunov)

# Manual page and changelog go compressed, without a name or time stamp in the gzip header.
set(packagingOut ${PROJECT_BINARY_DIR}/packaging)
configure_file(packaging/lagunov.6.in ${packagingOut}/lagunov.6 @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
execute_process(COMMAND gzip -9 -n -c ${packagingOut}/lagunov.6 OUTPUT_FILE ${packagingOut}/lagunov.6.gz
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog
                OUTPUT_FILE ${packagingOut}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)

install(TARGETS lagunov RUNTIME DESTINATION ${LAGUNOV_PROGRAM_DIR})
install(PROGRAMS packaging/lagunov.sh DESTINATION ${LAGUNOV_GAMES_DIR} RENAME lagunov)
install(DIRECTORY assets/image assets/sound DESTINATION ${LAGUNOV_DATA_DIR})
install(FILES packaging/${LAGUNOV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${LAGUNOV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES src/pictures/builtin/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${LAGUNOV_APP_ID}.png)
endforeach()
install(FILES tools/art/icon/icon-256.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${LAGUNOV_APP_ID}.svg)
install(FILES ${packagingOut}/lagunov.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packagingOut}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog.Debian.gz)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lagunov)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lagunov)
set(CPACK_PACKAGE_VENDOR "The Lagunov team")
set(CPACK_PACKAGE_CONTACT "The Lagunov team <vyvojari@lagunov.cz>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture quiz journey and encyclopedia for children, in Czech")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Lagunov goes with a story book for children and speaks Czech. On the\n"
  "journey the child answers a picture question for each of ten chapters:\n"
  "a right answer moves a boy forward on a winding path, a wrong one moves\n"
  "him back, and a clock gives three minutes for all ten. The encyclopedia\n"
  "has ten picture pages about lighthouses, observatories, the solar system\n"
  "and more.\n"
  "\n"
  "Music and sounds can be switched off from the menu or with --mute. The\n"
  "game needs no network and keeps nothing of its own: no settings and no\n"
  "scores. The sound system may keep its own files, as for any program.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lagunov.cz/)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Every library the program links (the package test checks this against the binary), the
# X platform plugin Qt loads at run time, and the fonts the screens letter with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, libxcb1 (>= 1.15), libjpeg62-turbo (>= 1:2.1), libpng16-16 (>= 1.6), libglib2.0-0 (>= 2.74), libstdc++6 (>= 12), libgcc-s1 (>= 3.0), libc6 (>= 2.34), fonts-lato, fonts-liberation2")
# SDL2, SDL2_mixer, libmpg123 and libvorbisfile are loaded at run time; without them the game plays silently, as the
# package test shows, so apt installs them by default but the game does not need them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-mixer-2.0-0 (>= 2.6), libsdl2-2.0-0 (>= 2.0.12), libmpg123-0 (>= 1.25), libvorbisfile3 (>= 1.3)")
include(CPack)
