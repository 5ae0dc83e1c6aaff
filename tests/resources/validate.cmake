# Runs a validator on one file; fails when it rejects the file, or when the
# tool is missing, naming the Debian package that brings it.
#   cmake -DTOOL=<program> -DPACKAGE=<package> [-DARGS=<args;...>] -DFILE=<file> -P validate.cmake

find_program(tool_path ${TOOL})
if(NOT tool_path)
  include(${CMAKE_CURRENT_LIST_DIR}/../missing_tool.cmake)
endif()
execute_process(
  COMMAND ${tool_path} ${ARGS} ${FILE}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} rejects ${FILE}")
endif()
