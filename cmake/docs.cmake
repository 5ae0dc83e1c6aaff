# What Debian wants beside the programs on every Linux install: the
# machine-readable copyright file, the changelog and a manual page for each
# program, the last two compressed as Debian's tools expect (gzip -9, no
# name or time stamp, so the same sources give the same bytes). Included
# from the top-level CMakeLists.txt; the window's page only where the window
# is built.

include_guard(GLOBAL)
include(GNUInstallDirs)

if(UNIX AND NOT APPLE)
  find_program(LEDCALC_GZIP gzip REQUIRED)
  set(_docs ${PROJECT_BINARY_DIR}/package)
  set(_sources changelog ledcalc-cli.1)
  if(LEDCALC_BUILD_APP)
    list(APPEND _sources ledcalc.1)
  endif()
  set(_inputs)
  set(_outputs)
  foreach(_source IN LISTS _sources)
    list(APPEND _inputs ${PROJECT_SOURCE_DIR}/resources/${_source})
    list(APPEND _outputs ${_docs}/${_source}.gz)
  endforeach()
  add_custom_command(
    OUTPUT ${_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_docs}
    COMMAND ${CMAKE_COMMAND} -E copy ${_inputs} ${_docs}
    COMMAND ${LEDCALC_GZIP} -9nf ${_sources}
    WORKING_DIRECTORY ${_docs}
    DEPENDS ${_inputs}
    COMMENT "Compressing the changelog and the manual pages"
    VERBATIM
  )
  add_custom_target(ledcalc-docs ALL DEPENDS ${_outputs})

  install(FILES ${PROJECT_SOURCE_DIR}/resources/copyright ${_docs}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
  list(REMOVE_ITEM _outputs ${_docs}/changelog.gz)
  install(FILES ${_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
