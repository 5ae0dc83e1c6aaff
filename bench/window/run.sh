#!/bin/sh
# Window benchmark: bench/window/run.sh <builddir>
#
# Needs a build with the app and the benchmarks (ledcalc_probed, bare_window,
# wm_close in <builddir>) and xvfb-run, xdotool, python3. Runs everything in
# one virtual X server so that both programs meet the same conditions.
# BENCH_RUNS (start-up runs, 9), BENCH_CPU_RUNS (5) and BENCH_CPU_SECONDS (20)
# change the counts.
set -eu
build=$(cd "${1:?usage: bench/window/run.sh <builddir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for program in ledcalc_probed bare_window wm_close; do
  [ -x "$build/$program" ] || { echo "run.sh: $build/$program not built" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 "$here/measure.py" "$build"
