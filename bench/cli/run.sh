#!/bin/sh
# ledcalc-cli timed as a script calls it, whole process from start to exit:
#   bench/cli/run.sh <builddir> [<earlier-builddir>]
# Each case in alternating pairs (bench/paired.py, python3) beside the
# C++ "hello" of the build (bench/cli_hello: linked as ledcalc-cli is, the
# floor under any call), and beside the same case of an earlier build when
# one is given; then the instructions of the typical call and of the hello
# as callgrind counts them (valgrind), which do not spread with the load.
#   typical: --supply 12 --led-voltage 2 --current 20 --count 3
#   table:   1,000 supplies from 3 V to 52,95 V, one row each
#   json:    the same 1,000 supplies with --json
# LEDCALC_BENCH_RUNS sets the pairs (200). The figures are printed, never
# checked against a limit.
set -eu

build=$(cd "${1:?usage: bench/cli/run.sh <builddir> [<earlier-builddir>]}" && pwd)
earlier=${2:+$(cd "$2" && pwd)}
here=$(cd "$(dirname "$0")/.." && pwd)
for program in ledcalc-cli bench/cli_hello; do
  [ -x "$build/$program" ] || { echo "run.sh: $build/$program not built" >&2; exit 1; }
done
[ -z "$earlier" ] || [ -x "$earlier/ledcalc-cli" ] || { echo "run.sh: $earlier/ledcalc-cli not built" >&2; exit 1; }

supplies=$(seq -f '-s %.2f' 3 0.05 52.95 | tr '\n' ' ')
typical="--supply 12 --led-voltage 2 --current 20 --count 3"

bench() {  # name, then the arguments
  name=$1
  shift
  echo "== $name (A: ledcalc-cli, B: hello)"
  python3 "$here/paired.py" "$build/ledcalc-cli $*" "$build/bench/cli_hello"
  if [ -n "$earlier" ]; then
    echo "== $name (A: this build, B: earlier build)"
    python3 "$here/paired.py" "$build/ledcalc-cli $*" "$earlier/ledcalc-cli $*"
  fi
}

bench typical $typical
bench "table of 1000 supplies" $supplies --led-voltage 2 --current 20 --count 3
bench "json of 1000 supplies" $supplies --led-voltage 2 --current 20 --count 3 --json

if command -v valgrind >/dev/null; then
  instructions() {  # the program and its arguments
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  # shellcheck disable=SC2086  # the typical call's words
  cli=$(instructions "$build/ledcalc-cli" $typical)
  hello=$(instructions "$build/bench/cli_hello")
  awk -v a="$cli" -v b="$hello" 'BEGIN {
    printf "instructions (callgrind) typical %d hello %d ratio %.3f\n", a, b, a / b }'
fi
