# Runs a validator on one file; prints SKIPPED when the tool is missing.
#   cmake -DTOOL=<program> [-DARGS=<args;...>] -DFILE=<file> -P validate.cmake

find_program(tool_path ${TOOL})
if(NOT tool_path)
  message("SKIPPED: ${TOOL} is not installed")
  return()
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
