# The install rules of a system-wide build (AUBADE_PACKAGED, as the Debian
# package builds it): the program in bin, and under share its tune, the menu
# entry, the icon in the hicolor theme, the AppStream metadata and the manual
# page. The program is built to keep each user's list.txt in their own config
# folder and to take its tune from the installed data folder, since a folder
# under the prefix is read-only shared data.
include(GNUInstallDirs)

set(AUBADE_INSTALLED_DATA_DIR "${CMAKE_INSTALL_FULL_DATADIR}/aubade")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/runtime/ProductionServices.cpp APPEND
  PROPERTY COMPILE_DEFINITIONS "AUBADE_INSTALLED_DATA_DIR=\"${AUBADE_INSTALLED_DATA_DIR}\"")

install(TARGETS aubade aubade-watch DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/default.mp3 DESTINATION ${CMAKE_INSTALL_DATADIR}/aubade)

# The menu entry starts the program in its own folder, which makes it the
# player (a start from any other folder is the morning run).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/aubade.desktop)
file(READ data/aubade.desktop menu_entry)
string(REGEX REPLACE "\nExec=[^ \n]*" "\nExec=${CMAKE_INSTALL_FULL_BINDIR}/aubade" menu_entry "${menu_entry}")
string(REGEX REPLACE "\nPath=[^\n]*" "\nPath=${CMAKE_INSTALL_FULL_BINDIR}" menu_entry "${menu_entry}")
file(WRITE ${CMAKE_BINARY_DIR}/data/aubade.desktop "${menu_entry}")
install(FILES ${CMAKE_BINARY_DIR}/data/aubade.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES assets/icon/aubade-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME aubade.png)
endforeach()
install(FILES assets/icon/aubade.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/io.github.aubade.Aubade.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

configure_file(data/aubade.1.in ${CMAKE_BINARY_DIR}/data/aubade.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/aubade.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
