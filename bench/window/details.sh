#!/bin/sh
# Details window benchmark: bench/window/details.sh <builddir> [--callgrind]
#
# Needs ledcalc_probed, bare_window and wm_close in <builddir> (a build with
# the app and the benchmarks) and xvfb-run, xdotool, python3; --callgrind
# also valgrind. BENCH_RUNS (20) sets the number of pairs of starts.
set -eu
build=$(cd "${1:?usage: bench/window/details.sh <builddir> [--callgrind]}" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
for program in ledcalc_probed bare_window wm_close; do
  [ -x "$build/$program" ] || { echo "details.sh: $build/$program not built" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 "$here/details.py" "$build" "$@"
