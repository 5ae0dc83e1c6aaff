# The version resource of a Windows program: `ledcalc_windows_version(target
# description)` makes <target>-version.rc from resources/version.rc.in into
# a folder of its own, which the program's .rc includes.
include_guard(GLOBAL)

# The resource scripts are UTF-8 (the version's Turkish texts).
if(NOT MSVC)
  set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
endif()

function(ledcalc_windows_version target description)
  set(LEDCALC_RC_NAME ${target})
  set(LEDCALC_RC_DESCRIPTION "${description}")
  set(_dir ${CMAKE_BINARY_DIR}/windows-resources)
  configure_file(${PROJECT_SOURCE_DIR}/resources/version.rc.in ${_dir}/${target}-version.rc @ONLY)
  target_include_directories(${target} PRIVATE $<$<COMPILE_LANGUAGE:RC>:${_dir};${PROJECT_SOURCE_DIR}/resources>)
endfunction()
