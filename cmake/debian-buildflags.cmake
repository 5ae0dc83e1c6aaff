# Debian's build flags, as dpkg-buildflags gives them with every hardening
# feature on: the stack protector, fortified C library calls, relocations
# made read-only and bound at start (bind now), and the source folder
# mapped away from the debug information. The package is built with them
# (`make deb`); they change no result, since they add no floating-point
# options. Included from the top-level CMakeLists.txt before any target;
# ledcalc_install_program (below) installs a program.
#   cmake -DLEDCALC_DEBIAN_BUILDFLAGS=ON ...     (needs dpkg-dev)

include_guard(GLOBAL)

option(LEDCALC_DEBIAN_BUILDFLAGS "Compile and link with the hardening flags of dpkg-buildflags" OFF)

if(LEDCALC_DEBIAN_BUILDFLAGS)
  find_program(LEDCALC_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_BUILD_PATH=${PROJECT_SOURCE_DIR}
              ${LEDCALC_DPKG_BUILDFLAGS} --get ${_kind}
      OUTPUT_VARIABLE _debian_${_kind}
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # -fno-ident: no compiler identification in the program's own objects
  # (a .comment section; see ledcalc_install_program for the rest).
  string(APPEND CMAKE_CXX_FLAGS " ${_debian_CPPFLAGS} ${_debian_CXXFLAGS} -fno-ident")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_debian_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${_debian_LDFLAGS}")
  message(STATUS "Debian build flags: ${_debian_CPPFLAGS} ${_debian_CXXFLAGS} ${_debian_LDFLAGS}")
endif()

# Installs a program. With Debian's flags the installed file also loses its
# .comment section, as Debian's own packaging tools strip it: what the C
# runtime's start files bring of the compiler's identification, which
# -fno-ident does not reach, and of no use to a packaged program.
function(ledcalc_install_program target)
  install(TARGETS ${target})
  if(LEDCALC_DEBIAN_BUILDFLAGS)
    include(GNUInstallDirs)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
      COMMAND_ERROR_IS_FATAL ANY)")
  endif()
endfunction()
