# What `cmake --install` puts into a prefix besides the two programs (installed by
# src/app): the help file where the program looks for it (../share/vexa beside bin),
# the desktop entry and the icon. And the Debian package CPack builds from the same
# rules: cpack --config <build>/CPackConfig.cmake
install(FILES ${PROJECT_SOURCE_DIR}/help/vexa.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/vexa)
# A build without the desktop program has no program for the desktop entry to start.
if(VEXA_GUI)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/vexa.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/vexa.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/vexa.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.dat")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexa)
set(CPACK_PACKAGE_VENDOR "VEXA")
set(CPACK_PACKAGE_CONTACT "VEXA developers <vexa@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rock-fall simulation on a two-dimensional slope profile")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "VEXA releases many rocks of one shape and size down a slope profile of straight\n"
       "cells and reports their velocity, bounce height and kinetic energy at up to three\n"
       "analysis points, along the slope and at the end of every cell.")
if(VEXA_GUI)
  string(APPEND CPACK_PACKAGE_DESCRIPTION
         " It includes the\ndesktop program vexa and the command-line runner vexa-run.")
else()
  string(APPEND CPACK_PACKAGE_DESCRIPTION
         " This build holds\nthe command-line runner vexa-run only.")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/vexa")

# The fonts are loaded by name at run time, so no library scan finds them.
set(vexa_runtime_depends "fonts-liberation")
find_program(VEXA_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(VEXA_FILE_PROGRAM file)
if(VEXA_DPKG_SHLIBDEPS AND VEXA_FILE_PROGRAM)
  # The library packages and their lowest versions, from what the programs link.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # Debian 12's packages of what the programs link (libqt6gui6 carries the xcb plugin).
  string(APPEND vexa_runtime_depends ", libc6, libstdc++6, libgcc-s1, libnlopt-cxx0")
  if(VEXA_GUI)
    string(APPEND vexa_runtime_depends ", libqt6core6, libqt6gui6, libqt6widgets6,"
           " libqt6printsupport6, libqt6charts6")
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vexa_runtime_depends}")
# The Python module needs Debian's python3 and pandas, which the programs do not.
if(VEXA_PYTHON)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-pandas")
endif()

include(CPack)
