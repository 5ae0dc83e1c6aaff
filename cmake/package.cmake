# The Debian package of the program, built by CPack from the same install
# rules as `cmake --install`:
#   cmake --build build && (cd build && cpack -G DEB)     (make deb)
# gives build/ledcalc_<version>_<arch>.deb, installed under /usr.
#
# Also installs what Debian wants beside the program on every Linux install:
# the machine-readable copyright file, the changelog and the manual page,
# the last two compressed as Debian's tools expect (gzip -9, no name or
# time stamp, so the same sources give the same bytes).

include_guard(GLOBAL)
include(GNUInstallDirs)

# The project has no public address yet; the .invalid domain never delivers
# mail, so the field cannot send anyone to a stranger's mailbox. The same
# text ends the entries of resources/changelog.
set(LEDCALC_MAINTAINER "The ledcalc developers <ledcalc@ledcalc.invalid>")

if(UNIX AND NOT APPLE)
  find_program(LEDCALC_GZIP gzip REQUIRED)
  set(_docs ${PROJECT_BINARY_DIR}/package)
  add_custom_command(
    OUTPUT ${_docs}/changelog.gz ${_docs}/ledcalc.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_docs}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/changelog ${_docs}/changelog
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/ledcalc.1 ${_docs}/ledcalc.1
    COMMAND ${LEDCALC_GZIP} -9nf ${_docs}/changelog ${_docs}/ledcalc.1
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/changelog ${PROJECT_SOURCE_DIR}/resources/ledcalc.1
    COMMENT "Compressing the changelog and the manual page"
    VERBATIM
  )
  add_custom_target(ledcalc-docs ALL DEPENDS ${_docs}/changelog.gz ${_docs}/ledcalc.1.gz)

  install(FILES ${PROJECT_SOURCE_DIR}/resources/copyright ${_docs}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${_docs}/ledcalc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ledcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${LEDCALC_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the install creates get the usual 0755 whatever the umask of the
# machine that builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The archive's descriptions are in English; the first line is the synopsis.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "series resistor calculator for LEDs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"A small desktop calculator for the series resistor that one LED, or several
LEDs in series, need on a given supply voltage. The LED's current and forward
voltage are typed in, or taken from one of eight standard 5 mm LED types.
The resistance is rounded up to whole ohms and also shown in kilo-, mega- and
gigaohms and in milli-, micro-, nano- and picoohms, together with the number
of LEDs the supply can drive in series at most.

The user interface is in Turkish.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the program file itself (dpkg-shlibdeps). The
# window's faces are compiled into the program, so no font package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
