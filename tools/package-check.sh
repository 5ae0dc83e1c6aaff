#!/bin/sh
# Checks the Debian package the way a user's machine gets it:
#   tools/package-check.sh <builddir>        (make package-check; needs root)
#
# 1. lintian on <builddir>/ledcalc_<version>_<arch>.deb: fails on errors
#    and on any tag of missing hardening or of an unneeded section left in
#    a program, prints every tag (info tags too);
# 2. installs it with apt, as a user would, and checks the installed files:
#    the launcher and the metainfo validate, the launcher's icon is in the
#    hicolor theme at every size and its program is on the PATH, and the
#    metainfo's launchable is the installed launcher; both programs and
#    their manual pages and the shell completions are there, ledcalc-cli
#    gives the typical result, the installed bash completion completes
#    --ser, and ledcalc answers --version without a display;
# 3. starts /usr/bin/ledcalc in a virtual X server, checks that it maps its
#    window, then closes the window as a window manager's close button does
#    (<builddir>/wm_close) and expects exit status 0;
# 4. removes the package and checks that it left nothing under /usr but its
#    changelog.
# The package's dependencies are installed before the first look at /usr, so
# that only the package's own files are compared. If a step fails, the
# package is removed again.
set -eu

build=$(cd "${1:?usage: tools/package-check.sh <builddir>}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
deb="$build/ledcalc_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package-check: $deb not found; make deb builds it" >&2; exit 1; }
[ -x "$build/wm_close" ] || { echo "package-check: $build/wm_close not built" >&2; exit 1; }
if dpkg-query -W -f='${Status}' ledcalc 2>/dev/null | grep -q "install ok installed"; then
  echo "package-check: ledcalc is installed already; remove it first (apt-get remove ledcalc)" >&2
  exit 1
fi

apt() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}
started=$(date +%s)
step() { echo "package-check: $* ($(($(date +%s) - started)) s)"; }
work=$(mktemp -d)
installed=no
cleanup() {
  [ "$installed" = no ] || apt remove ledcalc >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

step "lintian $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
status=0
lintian --fail-on error --display-info "$deb" >"$work/lintian" || status=$?
cat "$work/lintian"
[ "$status" -eq 0 ] || { echo "package-check: lintian found errors" >&2; exit 1; }
if grep -E 'hardening-no-|binary-has-unneeded-section' "$work/lintian" >"$work/hardening"; then
  echo "package-check: the programs are not built as Debian hardens them:" >&2
  cat "$work/hardening" >&2
  exit 1
fi

step "installing"
apt satisfy "$(dpkg-deb -f "$deb" Depends)" >/dev/null
find /usr -xdev | sort >"$work/before"
installed=yes
apt install "$deb" >/dev/null
dpkg-query -L ledcalc >"$work/files"

step "checking the installed files"
desktop=/usr/share/applications/ledcalc.desktop
metainfo=/usr/share/metainfo/org.ledcalc.ledcalc.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --pedantic --no-net "$metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "/usr/share/applications/$launchable" = "$desktop" ] ||
  { echo "package-check: the metainfo launches '$launchable', not $desktop" >&2; exit 1; }
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$(command -v "$program")" = /usr/bin/ledcalc ] ||
  { echo "package-check: the launcher's Exec=$program is not /usr/bin/ledcalc" >&2; exit 1; }
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  grep -qx "$png" "$work/files" ||
    { echo "package-check: no $png in the package" >&2; exit 1; }
  file -b "$png" | grep -q "PNG image data, $size x $size," ||
    { echo "package-check: $png is not a $size px PNG: $(file -b "$png")" >&2; exit 1; }
done

bash_completion=/usr/share/bash-completion/completions/ledcalc-cli
for f in /usr/bin/ledcalc /usr/bin/ledcalc-cli /usr/share/man/man1/ledcalc.1.gz /usr/share/man/man1/ledcalc-cli.1.gz \
    "$bash_completion" /usr/share/zsh/vendor-completions/_ledcalc-cli /usr/share/fish/vendor_completions.d/ledcalc-cli.fish; do
  grep -qx "$f" "$work/files" || { echo "package-check: no $f in the package" >&2; exit 1; }
done
completed=$(bash --norc --noprofile -c '. "$1"; COMP_WORDS=(ledcalc-cli --ser); COMP_CWORD=1; _ledcalc_cli; echo "${COMPREPLY[*]}"' \
  bash "$bash_completion")
[ "$completed" = --series ] ||
  { echo "package-check: the installed bash completion completes --ser to '$completed', not --series" >&2; exit 1; }
ohms=$(/usr/bin/ledcalc-cli --supply 12 --led-voltage 2 --current 20 --count 3 | sed -n 's/^Ohm : *//p')
[ "$ohms" = 300 ] || { echo "package-check: ledcalc-cli gave '$ohms' ohms for the typical inputs, not 300" >&2; exit 1; }
answer=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/ledcalc --version)
[ "$answer" = "ledcalc $version" ] ||
  { echo "package-check: ledcalc --version answered '$answer', not 'ledcalc $version'" >&2; exit 1; }

step "starting /usr/bin/ledcalc under Xvfb"
(cd / && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  wm_close=$1
  /usr/bin/ledcalc & pid=$!
  id=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
  if [ -z "$id" ]; then
    echo "package-check: ledcalc mapped no window" >&2; kill "$pid" 2>/dev/null; exit 1
  fi
  sleep 1
  xwininfo -id "$id" | grep -q "Map State: IsViewable" ||
    { echo "package-check: the window of ledcalc is not viewable" >&2; kill "$pid"; exit 1; }
  echo "package-check: window $id mapped: $(xwininfo -id "$id" | sed -n "s/^xwininfo: Window id: [^ ]* //p")"
  "$wm_close" "$pid" || { echo "package-check: no window to close" >&2; kill "$pid"; exit 1; }
  status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "package-check: ledcalc ended with exit status $status" >&2; exit 1; }
' package-check "$build/wm_close")

step "removing"
apt remove ledcalc >/dev/null
installed=no
find /usr -xdev | sort >"$work/after"
comm -13 "$work/before" "$work/after" | grep -vx '/usr/share/doc/ledcalc\(/changelog.gz\)\{0,1\}' >"$work/left" || true
if [ -s "$work/left" ]; then
  echo "package-check: left under /usr after removing the package:" >&2
  cat "$work/left" >&2
  exit 1
fi
step "passed"
