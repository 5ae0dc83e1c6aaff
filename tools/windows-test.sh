#!/bin/sh
# make test-windows: the Windows build under Wine.
#   tools/windows-test.sh <windows-build> <soft-core-build> <linux-build> "<cmake args of the windows build>"
set -eu
win=$(cd "$1" && pwd)
soft=$2
linux=$(cd "$3" && pwd)
cmake_args=$4
here=$(cd "$(dirname "$0")/.." && pwd)
# Wine runs every test as a process of its own; more than a few at once on
# a small machine only makes each slower.
jobs=${JOBS:-3}
step() { echo "== test-windows: $* ($(date +%T))"; }

# One fresh Wine prefix for the run, made before the tests so that none of
# them pays for it; its server stays up between the many short runs.
export WINEPREFIX="$win/wineprefix"
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
step "a fresh Wine prefix"
wineserver -p
"$win/wine-run.sh" wineboot -i >/dev/null 2>&1

step "every test of the build (x87 working precision; window tests offscreen)"
(cd "$win" && ctest --output-on-failure -j "$jobs" --timeout 900)

step "the core's tests with the soft working precision and no 128-bit integers"
# shellcheck disable=SC2086
cmake -S "$here" -B "$soft" -G Ninja $cmake_args -DLEDCALC_BUILD_APP=OFF -DLEDCALC_PORTABLE_EXTENDED=ON \
  -DLEDCALC_NO_INT128=ON >/dev/null
cmake --build "$soft" -j "$jobs"
(cd "$soft" && ctest --output-on-failure -j "$jobs" --timeout 900)

step "ledcalc-cli.exe: the same bytes as this machine's build"
python3 "$here/tests/windows/same_bits.py" "$linux/ledcalc-cli" "$win/wine-run.sh" "$win/ledcalc-cli.exe"

step "the installer"
wineserver -k 2>/dev/null || true
version=$(sed -n 's/^project(ledcalc VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
"$here/tests/windows/installer_test.sh" "$win/packages/ledcalc-$version-setup.exe" "$win/wine-run.sh" \
  "$win/packages/installed-window.png"
step "passed"
