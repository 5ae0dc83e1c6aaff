#!/bin/sh
# Makes docs/details.png: the details window (F2) of a built ledcalc under
# Xvfb, after the typical use typed in by xdotool (20 mA, 2 V, 12 V, 3 LEDs).
# Usage: tools/details-screenshot.sh <builddir> [output.png]
exec "$(dirname "$0")/readme-screenshot.sh" "${1:-build}" "${2:-docs/details.png}" details
