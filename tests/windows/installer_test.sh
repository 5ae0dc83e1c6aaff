#!/bin/sh
# The installer as a user meets it, under Wine on Xvfb with Qt's Windows
# platform: a silent install for the current user, the installed
# ledcalc.exe started from where the installer put it, the typical inputs
# typed with xdotool, the ohm result read back through the clipboard (300),
# the window closed with its close button (exit status 0), a silent
# uninstall, and nothing of it left: files, Start-menu entry, registry key.
#   installer_test.sh <setup.exe> <wine-run.sh> <screenshot.png>
# WINEPREFIX names the Wine prefix (a fresh one of the build's).
set -eu
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
wine=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shot=$3
mkdir -p "$(dirname "$shot")"
shot=$(cd "$(dirname "$shot")" && pwd)/$(basename "$shot")
: "${WINEPREFIX:?the Wine prefix}"

exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  set -eu
  setup=$1 wine=$2 shot=$3
  fail() { echo "installer test: $*" >&2; exit 1; }
  key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ledcalc"
  # A Wine server started without a display breaks the windows of later
  # programs in the prefix: this test starts its own.
  wineserver -k 2>/dev/null || true
  "$wine" "$setup" /S /CurrentUser || fail "the silent install failed"
  dir=$("$wine" reg query "$key" /v InstallLocation 2>/dev/null | sed -n "s/.*REG_SZ[[:space:]]*//p" | tr -d "\r")
  [ -n "$dir" ] || fail "no uninstall entry with the install location"
  unix=$(winepath -u "$dir" 2>/dev/null)
  [ -f "$unix/ledcalc.exe" ] && [ -f "$unix/platforms/qwindows.dll" ] || fail "ledcalc.exe or its platform plugin is not in $unix"
  find "$WINEPREFIX/drive_c/users" -name "LED Seri*.lnk" | grep -q . || fail "no Start-menu entry"
  printf "installed in %s\n" "$dir"

  "$wine" "$dir\\ledcalc.exe" & pid=$!
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "Seri Direncin" | head -n 1) || fail "no window"
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$id")"
  field() { xdotool mousemove $((X + 13 + 230)) $((Y + 33 + $1)) click 1; sleep 0.3; xdotool type --delay 60 "$2"; }
  field 50 20; field 68 2; field 86 12; field 104 3
  sleep 2
  # The ohm result, selected and copied as a user copies it.
  xdotool mousemove $((X + 448)) $((Y + 129)) click 1
  sleep 0.5
  xdotool key ctrl+a ctrl+c
  sleep 1
  ohms=$(xclip -o -selection clipboard 2>/dev/null || true)
  xdotool mousemove 0 0
  sleep 0.5
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
  [ "$ohms" = 300 ] || fail "the ohm result read \"$ohms\", not 300 (screenshot: $shot)"
  echo "ohm result: $ohms"
  # The close button of the skinned frame, at its top right.
  xdotool mousemove $((X + 556)) $((Y + 15)) click 1
  status=0
  wait $pid || status=$?
  [ $status = 0 ] || fail "ledcalc.exe ended with status $status"

  "$wine" "$dir\\uninstall.exe" /S /CurrentUser || fail "the silent uninstall failed"
  # The uninstaller goes on from a copy of itself; wait for it.
  for i in $(seq 1 60); do
    [ -e "$unix" ] || break
    sleep 1
  done
  [ ! -e "$unix" ] || fail "$unix is still there: $(ls -R "$unix" | head -n 20)"
  ! find "$WINEPREFIX/drive_c/users" -name "LED Seri*.lnk" | grep -q . || fail "the Start-menu entry is still there"
  ! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is still there"
  wineserver -k 2>/dev/null || true
  echo "installer test passed"
' installer-test "$setup" "$wine" "$shot"
