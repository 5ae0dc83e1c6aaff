#!/bin/sh
# ledcalc-cli timed as a script calls it, whole process from start to exit:
#   bench/cli/run.sh <builddir> [<earlier-builddir>]
# Runs with hyperfine (Debian hyperfine), warm cache, in pairs: each case
# beside an empty program (`true`, the cost of starting any process), and
# beside the same case of an earlier build when one is given.
#   typical: --supply 12 --led-voltage 2 --current 20 --count 3
#   table:   1,000 supplies from 3 V to 52,95 V, one row each
#   json:    the same 1,000 supplies with --json
# The figures are printed, never checked against a limit.
set -eu

build=$(cd "${1:?usage: bench/cli/run.sh <builddir> [<earlier-builddir>]}" && pwd)
earlier=${2:+$(cd "$2" && pwd)}
command -v hyperfine >/dev/null || { echo "run.sh: hyperfine not found (Debian: hyperfine)" >&2; exit 1; }
[ -x "$build/ledcalc-cli" ] || { echo "run.sh: $build/ledcalc-cli not built" >&2; exit 1; }
[ -z "$earlier" ] || [ -x "$earlier/ledcalc-cli" ] || { echo "run.sh: $earlier/ledcalc-cli not built" >&2; exit 1; }

supplies=$(seq -f '-s %.2f' 3 0.05 52.95 | tr '\n' ' ')
runs=${LEDCALC_BENCH_RUNS:-200}

# Without a shell in between, the output thrown away.
bench() {  # name, then the arguments
  name=$1
  shift
  echo "== $name"
  if [ -n "$earlier" ]; then
    hyperfine --shell=none --warmup 20 --runs "$runs" --style basic --output=null \
      -n "this build" "$build/ledcalc-cli $*" -n "earlier build" "$earlier/ledcalc-cli $*" -n "true" true
  else
    hyperfine --shell=none --warmup 20 --runs "$runs" --style basic --output=null \
      -n "ledcalc-cli" "$build/ledcalc-cli $*" -n "true" true
  fi
}

bench typical --supply 12 --led-voltage 2 --current 20 --count 3
bench "table of 1000 supplies" $supplies --led-voltage 2 --current 20 --count 3
bench "json of 1000 supplies" $supplies --led-voltage 2 --current 20 --count 3 --json
