# The face maker on damaged source fonts: it must stop with its own message
# naming the file and the package, never with a Python traceback.
#   cmake -DPYTHON=<python> -DSCRIPT=<subset-fonts.py> -DFONT_DIR=<dir> -DWORK=<dir> -P damaged_font_check.cmake
file(REMOVE_RECURSE ${WORK})
# Each case damages the bold face its own way: an empty file, the first
# 4 KiB of the real face (a valid header whose tables run past the end), and
# the real face with its table directory overwritten.
set(damage_empty "b''")
set(damage_truncated "face[:4096]")
set(damage_scrambled "face[:24] + bytes([0xff]) * 88 + face[200:]")

foreach(case empty truncated scrambled)
  set(dir ${WORK}/${case})
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${FONT_DIR}/LiberationSans-Regular.ttf ${dir}/LiberationSans-Regular.ttf)
  execute_process(COMMAND ${PYTHON} -c
    "import sys; face = open(sys.argv[1], 'rb').read(); open(sys.argv[2], 'wb').write(${damage_${case}})"
    ${FONT_DIR}/LiberationSans-Bold.ttf ${dir}/LiberationSans-Bold.ttf
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${PYTHON} ${SCRIPT} ${dir} ${dir}/out ${SCRIPT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    message(FATAL_ERROR "${case}: the damaged font was accepted")
  endif()
  if(err MATCHES "Traceback")
    message(FATAL_ERROR "${case}: a traceback instead of a message:\n${err}")
  endif()
  if(NOT err MATCHES "LiberationSans-Bold.ttf" OR NOT err MATCHES "fonts-liberation2")
    message(FATAL_ERROR "${case}: the message names neither the file nor its package:\n${err}")
  endif()
  message(STATUS "${case}: ${err}")
endforeach()
