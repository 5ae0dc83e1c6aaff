#!/bin/sh
# Opens the window of a built ledcalc: tools/run-window.sh <builddir>
#
# Builds nothing. With a display, starts <builddir>/ledcalc and waits for it.
# Without one (no DISPLAY), runs it under Xvfb for a few seconds, takes a
# screenshot of the screen into <builddir>/screenshot.png and says where.
set -eu

build=${1:-build}
program="$build/ledcalc"
if [ ! -x "$program" ]; then
  echo "run-window.sh: $program not found; build it first (make build)" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

for tool in xvfb-run import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run-window.sh: no display and no $tool (apt-get install xvfb xauth imagemagick)" >&2
    exit 1
  fi
done

shot="$(cd "$build" && pwd)/screenshot.png"
seconds=${LEDCALC_SHOW_SECONDS:-4}
# Inside the virtual server: start the window, let it paint and tick, take
# the picture, close it.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" & pid=$!
  sleep "$2"
  import -window root "$3"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
' run-window "$program" "$seconds" "$shot"
echo "No display: ran the window under Xvfb for ${seconds} s; screenshot: $shot"
