#!/bin/sh
# Every benchmark in one Markdown table, the one the README shows:
#   bench/run-all.sh <builddir> [--update-readme]
# <builddir>: a configured build with the app and the benchmarks; the
# benchmarks' programs are brought up to date first (cmake --build). Then
# start-up, RSS, idle wake-ups, key latency (bench/window/run.sh), the
# start-up's instructions (callgrind), F2 (bench/window/details.sh), the
# calculation tick (core_bench) and ledcalc-cli (bench/paired.py beside a C++
# hello, bench/cli/memory.sh), each against its anchor, with its goal.
# Modest counts, about 10 minutes; LEDCALC_BENCH_FULL=1 runs each script with
# its own (BENCH_PAIRS and the scripts' other variables still apply).
# --update-readme writes the table into README.md between the
# <!-- bench:begin --> and <!-- bench:end --> markers.
# Needs python3, xvfb-run, xdotool and valgrind; the figures are printed,
# never checked against a goal.
set -eu
build=$(cd "${1:?usage: bench/run-all.sh <builddir> [--update-readme]}" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" -j4 --target ledcalc_probed bare_window wm_close core_bench ledcalc-cli cli_hello >&2 ||
  echo "run-all.sh: not every benchmark program could be built; their figures are left out" >&2
exec python3 "$here/run_all.py" "$build" "$@"
