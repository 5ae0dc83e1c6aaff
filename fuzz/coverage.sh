#!/bin/sh
# The core's line coverage from the fuzz corpora:
#   fuzz/coverage.sh <coverage builddir> [<fuzz builddir>]
# Runs every target of a coverage build (LEDCALC_FUZZ_COVERAGE) once over
# its seed corpus, fuzz/corpus/<target>/, and over what the smoke runs of
# the fuzz build folder found and kept (<fuzz builddir>/corpus-<target>/,
# where there is one); merges the profiles and prints the line coverage of
# each file of core/ and in total.
set -eu

build=${1:?usage: fuzz/coverage.sh <coverage builddir> [<fuzz builddir>]}
found=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
profdata=${LLVM_PROFDATA:-llvm-profdata-14}
cov=${LLVM_COV:-llvm-cov-14}

profiles="$build/profiles"
rm -rf "$profiles"
mkdir -p "$profiles"
status=0
objects=""
for program in "$build"/fuzz/fuzz_*; do
  [ -x "$program" ] || continue
  target=${program##*/fuzz_}
  corpora="$here/corpus/$target"
  [ -n "$found" ] && [ -d "$found/corpus-$target" ] && corpora="$corpora $found/corpus-$target"
  # shellcheck disable=SC2086 # one or two folders
  if LLVM_PROFILE_FILE="$profiles/$target.profraw" "$program" $corpora >"$build/coverage-$target.log" 2>&1; then
    echo "fuzz_$target: $(tail -n 1 "$build/coverage-$target.log")"
  else
    echo "fuzz_$target: FINDING on a corpus input (log: $build/coverage-$target.log)"
    status=1
  fi
  # The first program as itself, the others as further objects.
  objects="${objects:+$objects -object=}$program"
done
[ -n "$objects" ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

"$profdata" merge -sparse "$profiles"/*.profraw -o "$build/fuzz.profdata"
# Each target has its own LLVMFuzzerTestOneInput, which llvm-cov counts as
# one function of differing builds and warns of ("mismatched data"); the
# core's own functions are the same in every target.
report() {
  # shellcheck disable=SC2086 # a program, then one -object= a target
  "$cov" report -instr-profile="$build/fuzz.profdata" $objects -show-region-summary=false \
    -show-branch-summary=false -show-instantiation-summary=false "$@" "$root/core/" 2>"$build/llvm-cov.err"
  grep -v 'functions have mismatched data' "$build/llvm-cov.err" >&2 || true
}
# The TOTAL row's line columns: lines, missed lines, cover.
total() {
  awk -v what="$1" '$1 == "TOTAL" { printf "%s: %s of %s lines (%d missed)\n", what, $NF, $(NF-2), $(NF-1) }'
}
report >"$build/coverage.txt"
# The heading, then the files by name.
sed -n 1p "$build/coverage.txt"
sed '1d; /^TOTAL/d; /^---/d' "$build/coverage.txt" | sort
total "core/ line coverage" <"$build/coverage.txt"
# The soft working precision is compiled into the core everywhere but used
# only where there is no x87 unit (its own tests cover it there).
report -ignore-filename-regex='softextended[.]h$' | total "core/ without softextended.h"
exit $status
