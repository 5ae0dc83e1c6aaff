#!/bin/sh
# Leak check of the window program: tools/leak-check.sh <builddir>
#
# Starts <builddir>/ledcalc under valgrind in a virtual X server, types the
# typical inputs, lets it tick for a few seconds, then closes its window the way a window
# manager's close button does (<builddir>/wm_close, from bench/window), so
# the program leaves through its normal exit path. Fails when valgrind finds
# memory definitely, indirectly or possibly lost, or any memory error. The toolkit's one-time
# allocations that stay until exit are listed in tools/valgrind.supp.
set -eu
build=$(cd "${1:?usage: tools/leak-check.sh <builddir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
seconds=${LEAK_CHECK_SECONDS:-4}
log="$build/leak-check.log"
for program in ledcalc wm_close; do
  [ -x "$build/$program" ] || { echo "leak-check: $build/$program not built" >&2; exit 1; }
done

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  build=$1; supp=$2; log=$3; seconds=$4
  valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    --error-exitcode=99 --child-silent-after-fork=yes --num-callers=40 --suppressions="$supp" --log-file="$log" \
    "$build/ledcalc" &
  pid=$!
  id=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  # The typical use typed in (20 mA, 2 V, 12 V, 3 LEDs), so that both ticks
  # compute and write results while valgrind watches.
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"   # X, Y, WIDTH, HEIGHT
  for field in "50 20" "68 2" "86 12" "104 3"; do
    set -- $field
    xdotool mousemove $((X + 243)) $((Y + 33 + $1)) click 1
    xdotool type --delay 50 "$2"
  done
  [ -z "${LEAK_CHECK_SHOT:-}" ] || { sleep 2; import -window root "$LEAK_CHECK_SHOT"; }
  sleep "$seconds"
  tries=0
  until "$build/wm_close" "$pid"; do
    tries=$((tries + 1)); [ $tries -lt 50 ] || { echo "leak-check: no window to close" >&2; kill "$pid"; exit 1; }
    sleep 0.2
  done
  wait "$pid"
' leak-check "$build" "$here/valgrind.supp" "$log" "$seconds" && status=0 || status=$?

grep -E 'definitely lost|indirectly lost|possibly lost|still reachable|suppressed|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
  echo "leak-check: FAILED (exit status $status); see $log" >&2
  exit 1
fi
echo "leak-check: no memory definitely, indirectly or possibly lost and no memory errors (log: $log)"
