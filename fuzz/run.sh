#!/bin/sh
# Runs the fuzz targets of a build folder, one after the other:
#   fuzz/run.sh <builddir> <seconds per target> [target ...]
# Each target starts from its seed corpus in fuzz/corpus/<target>/; what it
# finds on the way goes to a scratch folder, so the committed corpus stays
# as it is. A property violation or a sanitizer report stops the run with
# the input saved as <builddir>/fuzz-<target>-crash-*; add it to the seed
# corpus once the fault is fixed.
set -eu

build=${1:?usage: fuzz/run.sh <builddir> <seconds> [target ...]}
seconds=${2:?usage: fuzz/run.sh <builddir> <seconds> [target ...]}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
# Without names: every target the build folder has.
if [ $# -gt 0 ]; then
  targets=$*
else
  targets=$(cd "$build/fuzz" && for f in fuzz_*; do [ -x "$f" ] && echo "${f#fuzz_}"; done)
fi

status=0
for target in $targets; do
  program="$build/fuzz/fuzz_$target"
  log="$build/fuzz-$target.log"
  scratch=$(mktemp -d)
  mkdir -p "$here/corpus/$target"
  if "$program" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz-$target-" \
      "$scratch" "$here/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    echo "fuzz_$target: FINDING (log: $log)"
    grep -A2 -E 'PROPERTY VIOLATED|runtime error|ERROR: (AddressSanitizer|libFuzzer)' "$log" | head -20
    status=1
  fi
  rm -rf "$scratch"
done
exit $status
