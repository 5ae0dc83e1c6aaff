#!/bin/sh
# Window benchmark: bench/window/run.sh <builddir> [<earlier-builddir>]
#
# Needs a build with the app and the benchmarks (ledcalc_probed, bare_window,
# wm_close in <builddir>) and xvfb-run, xdotool, python3. Runs everything in
# one virtual X server so that all programs meet the same conditions.
# <earlier-builddir>, optional, holds ledcalc_probed of an earlier version
# built with this benchmark's probe (bench/window/ copied into its sources);
# its idle figures and key latency are then measured in the same rounds.
# BENCH_PAIRS (pairs of start-ups, 30), BENCH_CPU_RUNS (idle rounds, 5;
# 0: start-up only) and
# BENCH_CPU_SECONDS (20) change the counts.
set -eu
build=$(cd "${1:?usage: bench/window/run.sh <builddir> [<earlier-builddir>]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for program in ledcalc_probed bare_window wm_close; do
  [ -x "$build/$program" ] || { echo "run.sh: $build/$program not built" >&2; exit 1; }
done
if [ $# -ge 2 ]; then
  earlier=$(cd "$2" && pwd)
  [ -x "$earlier/ledcalc_probed" ] || { echo "run.sh: $earlier/ledcalc_probed not built" >&2; exit 1; }
  set -- "$build" "$earlier"
else
  set -- "$build"
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 "$here/measure.py" "$@"
