# The window program's command line, run with no display at all: --help and
# --version answer on standard output and exit 0 without a window; anything
# else is refused with exit status 2 and a message.
#   cmake -DPROGRAM=<ledcalc> -DVERSION=<version> -P command_line_check.cmake

function(run expected_status expected_out expected_err)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL expected_status OR NOT out MATCHES "${expected_out}" OR NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "ledcalc ${ARGN}: exit status ${status}, output:\n${out}\nerrors:\n${err}")
  endif()
endfunction()

run(0 "^ledcalc ${VERSION}\n$" "^$" --version)
run(0 "^ledcalc ${VERSION}\n$" "^$" -v)
run(0 "^ledcalc ${VERSION}\n$" "^$" -V)
run(0 "^Kullanım: ledcalc \\[SEÇENEKLER\\]\n.*--version.*F2 ayrıntılar penceresini açar.*Tolerans.*LED Dizisi.*--csv" "^$" --help)
run(2 "^$" "^ledcalc: bilinmeyen seçenek \"x\"\n" -x)
run(2 "^$" "^ledcalc: fazladan argüman \"file.txt\"\n" file.txt)
string(REPEAT "x" 60 _long)
string(REPEAT "x" 40 _cut)
run(2 "^$" "^ledcalc: fazladan argüman \"${_cut}…\"\n" ${_long})
