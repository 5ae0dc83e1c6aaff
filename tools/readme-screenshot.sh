#!/bin/sh
# Makes docs/screenshot.png: the window of a built ledcalc under Xvfb, with
# a typical use typed in by xdotool (20 mA, 2 V, 12 V, 3 LEDs). With
# "details" as the third argument it presses F2 after the typing and takes
# the details window instead (tools/details-screenshot.sh); with
# "tolerance-car" it types three 3,2 V LEDs, opens the Tolerans tab and
# chooses the car's 12 V system (docs/tolerance-tab.png).
# Usage: tools/readme-screenshot.sh <builddir> [output.png] [details|tolerance-car]
set -eu
build=${1:-build}
out=${2:-docs/screenshot.png}
window=${3:-main}
mkdir -p "$(dirname "$out")"
out="$(cd "$(dirname "$out")" && pwd)/$(basename "$out")"
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
  set -eu
  "$1" & pid=$!
  id=$(xdotool search --sync --onlyvisible --name "Seri Direncin" | head -n 1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"   # X, Y, WIDTH, HEIGHT
  field() { xdotool mousemove $((X + 13 + 230)) $((Y + 33 + $1)) click 1; xdotool type --delay 50 "$2"; }
  led=2; [ "$3" = tolerance-car ] && led=3,2
  field 50 20; field 68 $led; field 86 12; field 104 3
  if [ "$3" != main ]; then
    sleep 1
    xdotool key F2
    id=$(xdotool search --sync --onlyvisible --name "Ayrıntılar" | head -n 1)
    if [ "$3" = tolerance-car ]; then
      sleep 0.5
      xdotool key ctrl+Tab; sleep 0.5
      # The supply list: Alt+A, then down to "Otomobil 12 V".
      xdotool key alt+a Down Down Down Down
    fi
    xdotool mousemove 0 0
  else
    xdotool mousemove $((X + 400)) $((Y + 300))
  fi
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  kill "$pid"; wait "$pid" || true
' window-screenshot "$build/ledcalc" "$out" "$window"
echo "screenshot: $out"
