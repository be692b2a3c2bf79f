# The Debian package of the game: `cpack -G DEB` in a configured build folder
# (./build.sh deb does it all) writes tarvolen_<version>_<arch>.deb there.
# Its content is what the install() rules put under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolen)
set(CPACK_PACKAGE_VENDOR "The Tarvolen team")
set(CPACK_PACKAGE_CONTACT "The Tarvolen team <${TARVOLEN_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mouse skills game: click away drifting coloured discs")
# The control file keeps these line breaks; Debian wants lines under 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "In a sixty-second round twenty coloured discs drift over a grey play\n"
    "field and bounce off its edges; click them away. Smaller discs move\n"
    "faster and are worth more; three speeds set how often they move and\n"
    "multiply the points. The ten best scores are kept.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarvolen team <${TARVOLEN_AUTHOR_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVOLEN_WEB_SITE})
# dpkg-shlibdeps declares the libraries the binary links; these are the
# plugins Qt loads at run time that it cannot see: the speech engine, the
# SVG icon engine and the SQLite driver of the round history. (The X11 platform plugin comes with libqt6gui6, the TLS
# backend with libqt6network6, the audio backends with libqt6multimedia6.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-speech-flite-plugin, libqt6svg6, libqt6sql6-sqlite")
# "Email Author" and the web links go through xdg-open; Qt's own texts (the
# print dialog, the message box buttons) come in the player's language. On a
# Wayland session the game asks for X11 (XWayland) first, where windows can
# place themselves; Qt's wayland platform lets it start where there is no
# XWayland, without a working DISPLAY.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, qt6-wayland")
# flite speaks English only; speech-dispatcher with espeak-ng says the
# spoken messages in every language of the game.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")

# The documents Debian expects of a package: the licence as its copyright,
# the changelog and the manual page, the last two compressed.
set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvolen)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${docdir} RENAME copyright)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
configure_file(packaging/changelog.in packaging/changelog @ONLY)
configure_file(packaging/tarvolen.6.in packaging/tarvolen.6 @ONLY)
foreach(doc changelog tarvolen.6)
    # -n leaves out the name and time, so the package builds the same each time.
    execute_process(
        COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_BINARY_DIR}/packaging/${doc}
        OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${doc}.gz
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docdir})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tarvolen.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

include(CPack)
