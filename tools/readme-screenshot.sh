#!/bin/sh
# Makes docs/screenshot.png: the window of a built ledcalc under Xvfb, with
# a typical use typed in by xdotool (20 mA, 2 V, 12 V, 3 LEDs).
# Usage: tools/readme-screenshot.sh <builddir> [output.png]
set -eu
build=${1:-build}
out=${2:-docs/screenshot.png}
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  set -eu
  "$1" & pid=$!
  id=$(xdotool search --sync --onlyvisible --name "Seri Direncin" | head -n 1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"   # X, Y, WIDTH, HEIGHT
  field() { xdotool mousemove $((X + 13 + 230)) $((Y + 33 + $1)) click 1; xdotool type --delay 50 "$2"; }
  field 50 20; field 68 2; field 86 12; field 104 3
  xdotool mousemove $((X + 400)) $((Y + 300))
  sleep 1
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  kill "$pid"; wait "$pid" || true
' readme-screenshot "$build/ledcalc" "$out"
echo "screenshot: $out"
