# The Debian package: cpack -G DEB in the build folder writes
# kelvor_<version>_<arch>.deb holding what the install rules install under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvor)
set(CPACK_PACKAGE_VENDOR "Kelvor Developers")
set(CPACK_PACKAGE_CONTACT "Kelvor Developers <kelvor@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game for two players sharing one computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Sixteen Yellow pieces start on the two bottom rows of an 8 x 8 board of red and\n"
    "black squares and sixteen White pieces on the two top rows. The players drag\n"
    "their pieces with the mouse: a piece steps onto an empty square of the other\n"
    "colour, or captures an opposing piece standing on a square of its own colour.\n"
    "The first piece to reach the far side wins.\n"
    "\n"
    "The players keep the turns themselves, and the last move of the game being\n"
    "played can be cancelled. A score board keeps a tally of wins by hand, and\n"
    "pages with the rules and general information come with the game.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})

# The install rules run with the final prefix and a staging DESTDIR, so the
# launcher lands in /usr/games and the desktop entry names it there.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layouts are drawn for the metrics of Liberation Sans and Liberation Serif;
# libcanberra is opened at the first sound, so no library dependency names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libcanberra0")
# xdg-open hands the links of the help pages and the About box to the browser;
# a native window on Wayland desktops; the winner's sound through the sound
# server from the desktop's sound theme; Qt's own texts (OK, Cancel) in the
# player's language (the game's own catalogues are built into the program); a
# font with Chinese, Japanese and Korean script, and one with Arabic and Hebrew,
# which fontconfig falls back to for those texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, qt6-wayland, libcanberra-pulse, sound-theme-freedesktop, qt6-translations-l10n, fonts-noto-cjk, fonts-noto-core")

include(CPack)
