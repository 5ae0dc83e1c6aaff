# The Debian package of the program, built by CPack from the same install
# rules as `cmake --install`:
#   cmake --build build && (cd build && cpack -G DEB)     (make deb)
# gives build/ledcalc_<version>_<arch>.deb, installed under /usr.
#
# The copyright file, the changelog and the manual pages come from
# cmake/docs.cmake; the programs are compiled with Debian's hardening flags
# when LEDCALC_DEBIAN_BUILDFLAGS is on (cmake/debian-buildflags.cmake, which
# `make deb` turns on).

include_guard(GLOBAL)

# The project has no public address yet; the .invalid domain never delivers
# mail, so the field cannot send anyone to a stranger's mailbox. The same
# text ends the entries of resources/changelog.
set(LEDCALC_MAINTAINER "The ledcalc developers <ledcalc@ledcalc.invalid>")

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
of LEDs the supply can drive in series at most. The ohm result's tool tip
advises which resistor to buy: the nearest E24 and E12 values at or above it,
the current they give and the power rating they need.

F2 opens a details window with three tabs: the values below and above the
result in every series from E6 to E192 with their colour bands and where the
power goes; the worst-case currents within the supply's, the LEDs' and the
resistor's tolerances (or a supply range such as a car's); and a plan of
parallel strings for more LEDs than one string takes, drawn as a circuit,
with the battery's run time. The window can be used by keyboard alone.

ledcalc-cli gives the same results in a terminal or a script, without a
window: one supply voltage or a table of several, the standard series, the
tolerances, supply ranges and a current limit, string plans and battery time,
as text, JSON or CSV. Completions for bash, zsh and fish are included.

The user interface is in Turkish.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the program file itself (dpkg-shlibdeps). The
# window's faces are compiled into the program, so no font package is needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
