# Installs the build tree into PREFIX and checks that the desktop files, the
# icon at every size, the documents Debian wants beside a program and, when
# BINARY is given, the program land where a Linux desktop expects them.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> [-DBINARY=bin/ledcalc] -P install_check.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(sizes 16 24 32 48 64 128 256)
set(expected
  share/applications/ledcalc.desktop
  share/metainfo/org.ledcalc.ledcalc.metainfo.xml
  share/doc/ledcalc/LedcalcSans-LICENSE.txt
  share/doc/ledcalc/copyright
  share/doc/ledcalc/changelog.gz
  share/man/man1/ledcalc.1.gz
  share/man/man1/ledcalc-cli.1.gz
  bin/ledcalc-cli
  ${BINARY})
foreach(size IN LISTS sizes)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/ledcalc.png)
endforeach()
set(missing)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()

# Each size must go to the folder of its own size.
foreach(size IN LISTS sizes)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/ledcalc.png png HEX LIMIT 24)
  # PNG header: width and height are the big-endian words at bytes 16 and 20.
  string(SUBSTRING "${png}" 32 8 w)
  string(SUBSTRING "${png}" 40 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "${size}x${size}/apps/ledcalc.png is ${w}x${h}")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
