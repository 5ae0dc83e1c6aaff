#!/bin/sh
# ledcalc-cli's peak memory and time per row as its table grows:
#   bench/cli/memory.sh <builddir> [<earlier-builddir>]
# For 10, 1,000, 10,000 and 100,000 supplies (from 3 V up in even steps,
# each given as -sVOLTS so that the arguments fit the kernel's limit), in
# text, JSON and CSV: the peak resident memory (GNU time's %M) and the wall
# time, the median of three runs each, then the growth of the peak from 10
# to 100,000 supplies and the time a row adds. With an earlier build the same for it
# (one that holds every row takes about 1 GB and minutes for 100,000).
# LEDCALC_BENCH_RUNS sets the runs (default 3).
# The figures are printed, never checked against a limit.
set -eu

build=$(cd "${1:?usage: bench/cli/memory.sh <builddir> [<earlier-builddir>]}" && pwd)
earlier=${2:+$(cd "$2" && pwd)}
[ -x /usr/bin/time ] || { echo "memory.sh: /usr/bin/time not found (Debian: time)" >&2; exit 1; }
[ -x "$build/ledcalc-cli" ] || { echo "memory.sh: $build/ledcalc-cli not built" >&2; exit 1; }
[ -z "$earlier" ] || [ -x "$earlier/ledcalc-cli" ] || { echo "memory.sh: $earlier/ledcalc-cli not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
counts="10 1000 10000 100000"
for count in $counts; do
  seq -f '-s%.4f' 3 "$(awk -v n="$count" 'BEGIN { print 50 / n }')" 52.9999 | head -n "$count" >"$work/$count"
done

runs=${LEDCALC_BENCH_RUNS:-3}

# The median of the runs: "peak-KiB seconds".
measure() {  # program, supplies, then the output option (or none)
  program=$1 supplies=$2
  shift 2
  for run in $(seq "$runs"); do
    # shellcheck disable=SC2046  # one argument a line of the file
    /usr/bin/time -f '%M %e' -o "$work/time" "$program" $(cat "$work/$supplies") \
      --led-voltage 2 --current 20 --count 3 "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time"  # after a line on a status other than 0
  done | sort -n -k2 | sed -n "$(((runs + 1) / 2))p"
}

report() {  # name, program
  echo "== $1"
  under_test=$2
  printf '%-6s %12s %12s %12s %12s %14s %12s\n' form "peak 10 (KiB)" "peak 1000" "peak 10000" "peak 100k" \
    "growth (KiB)" "µs per row"
  for form in text json csv; do
    case $form in text) option= ;; json) option=--json ;; csv) option=--csv ;; esac
    figures=
    for count in $counts; do
      # shellcheck disable=SC2086  # no option for text
      figures="$figures $(measure "$under_test" "$count" $option)"
    done
    # shellcheck disable=SC2086  # "peak seconds" of each count
    set -- $figures
    awk -v form=$form -v m0="$1" -v t0="$2" -v m1="$3" -v m2="$5" -v m3="$7" -v t3="$8" 'BEGIN {
      printf "%-6s %12d %12d %12d %12d %14d %12.1f\n", form, m0, m1, m2, m3, m3 - m0, (t3 - t0) * 1e6 / 99990 }'
  done
}

report "this build" "$build/ledcalc-cli"
[ -z "$earlier" ] || report "earlier build" "$earlier/ledcalc-cli"
