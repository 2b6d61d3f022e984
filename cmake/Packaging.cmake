# Install rules for a Linux desktop program, and the Debian package built from them by CPack.
# Included from resources/CMakeLists.txt, so relative paths below point into resources/.

include(GNUInstallDirs)

install(TARGETS moveform RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build tree's binary keeps its symbols and debug information for debugging; the installed
# one goes without, as `cmake --install --strip` would leave it.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/moveform\"
                              COMMAND_ERROR_IS_FATAL ANY)")
install(FILES moveform.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# AppStream wants the file named after the component id, which is reverse-DNS.
install(FILES moveform.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.example.moveform.metainfo.xml)
foreach(size IN LISTS MOVEFORM_ICON_SIZES)
  install(FILES icons/moveform-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME moveform.png)
endforeach()
install(FILES icons/moveform.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moveform)
set(CPACK_PACKAGE_VENDOR "The moveform developers")
set(CPACK_PACKAGE_CONTACT "moveform developers <moveform@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Kept to short lines, because the Debian control file shows it as written.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "One small window with a few standard controls and a bar chart."
  "Press the mouse on any of them and drag: the control follows the pointer"
  "and stays where it is released, inside the window.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_LIST_DIR}/../LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "moveform developers <moveform@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries give most dependencies; what the program only loads at run time
# is added by hand: the fonts the form names, and the Wayland platform plugin (the xcb
# one ships in libqt6gui6, which the linked libraries already pull in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")

include(CPack)
