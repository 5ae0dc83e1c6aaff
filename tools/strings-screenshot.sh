#!/bin/sh
# Pictures of the "LED Dizisi" tab under Xvfb, as its window test leaves it
# after the typical use (6, 11, 40 and 100 LEDs, and a refused string
# length): strings-*.png in the given folder.
# Usage: tools/strings-screenshot.sh <builddir> [folder]
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
mkdir -p "$out"
out="$(cd "$out" && pwd)"
LEDCALC_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/window/window_strings_test" >/dev/null
ls "$out"/strings-*.png
