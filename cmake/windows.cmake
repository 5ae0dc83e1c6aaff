# A Windows build made on Linux (cmake/x86_64-w64-mingw32.cmake): its tests
# run under Wine through a script of the build folder, which knows where the
# Qt and the compiler's runtime DLLs are.
include_guard(GLOBAL)

# The DLLs of the compiler's runtime, which every program of the build needs
# beside it (the installer and the zip ship them).
set(LEDCALC_MINGW_RUNTIME_DLLS)
foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_dll}
                  OUTPUT_VARIABLE _path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${_path}" OR NOT EXISTS "${_path}")
    message(FATAL_ERROR "the compiler does not know where ${_dll} is")
  endif()
  list(APPEND LEDCALC_MINGW_RUNTIME_DLLS ${_path})
endforeach()

# Windows paths on Wine's drive Z: (the root of the build machine).
function(ledcalc_wine_path out)
  set(_paths)
  foreach(_dir IN LISTS ARGN)
    string(REPLACE "/" "\\\\" _dir "Z:${_dir}")
    list(APPEND _paths "${_dir}")
  endforeach()
  list(JOIN _paths ";" _joined)
  set(${out} "${_joined}" PARENT_SCOPE)
endfunction()

set(_dirs)
foreach(_dll IN LISTS LEDCALC_MINGW_RUNTIME_DLLS)
  get_filename_component(_dir ${_dll} DIRECTORY)
  get_filename_component(_dir ${_dir} REALPATH)
  list(APPEND _dirs ${_dir})
endforeach()
if(LEDCALC_BUILD_APP)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(_dir ${_qtcore} DIRECTORY)
  list(APPEND _dirs ${_dir})
endif()
list(REMOVE_DUPLICATES _dirs)
ledcalc_wine_path(LEDCALC_WINEPATH ${_dirs})
set(LEDCALC_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# The tests are listed when ctest runs, not at build time: a Wine prefix is
# made once before the tests (make test-windows), not by the first listing.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
