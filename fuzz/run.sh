#!/bin/sh
# Runs the fuzz targets of a build folder, FUZZ_JOBS (default 2) at a time:
#   fuzz/run.sh <builddir> <seconds per target> [target ...]
# Each target starts from its seed corpus in fuzz/corpus/<target>/ (with its
# dictionary fuzz/<target>.dict where there is one) and from what earlier
# runs found, which it keeps in <builddir>/corpus-<target>/ (the committed
# corpus stays as it is; fuzz/coverage.sh reads both). Each target's log is
# <builddir>/fuzz-<target>.log. A property violation or a sanitizer report
# fails the run with the input saved as <builddir>/fuzz-<target>-crash-*;
# add it to the seed corpus once the fault is fixed.
set -eu

usage="usage: fuzz/run.sh <builddir> <seconds> [target ...]"
build=${1:?$usage}
seconds=${2:?$usage}
shift 2
jobs=${FUZZ_JOBS:-2}
here=$(cd "$(dirname "$0")" && pwd)
# Without names: every target the build folder has.
if [ $# -gt 0 ]; then
  targets=$*
else
  targets=$(cd "$build/fuzz" && for f in fuzz_*; do [ -x "$f" ] && echo "${f#fuzz_}"; done)
fi

# One target; its line once it is done, and status 1 on a finding.
fuzz() {
  target=$1
  log="$build/fuzz-$target.log"
  mkdir -p "$build/corpus-$target" "$here/corpus/$target"
  # A target's dictionary, fuzz/<target>.dict, where it has one.
  dict=""
  [ -f "$here/$target.dict" ] && dict="-dict=$here/$target.dict"
  # shellcheck disable=SC2086 # $dict is one word or none
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 $dict \
      -artifact_prefix="$build/fuzz-$target-" "$build/corpus-$target" "$here/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    # In one write, so that the other lanes' lines do not cut through it.
    report=$(grep -A2 -E 'PROPERTY VIOLATED|runtime error|ERROR: (AddressSanitizer|libFuzzer)' "$log" | head -20)
    printf 'fuzz_%s: FINDING (log: %s)\n%s\n' "$target" "$log" "$report"
    return 1
  fi
}

# The targets dealt round-robin to $jobs lanes; a lane runs its own one
# after the other and leaves a mark for each finding.
findings=$(mktemp -d)
trap 'rm -rf "$findings"' EXIT
lane=0
while [ "$lane" -lt "$jobs" ]; do
  (
    i=0
    for target in $targets; do
      [ $((i % jobs)) -eq "$lane" ] && { fuzz "$target" || touch "$findings/$target"; }
      i=$((i + 1))
    done
  ) &
  lane=$((lane + 1))
done
wait
[ -z "$(ls "$findings")" ]
