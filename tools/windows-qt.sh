#!/bin/sh
# Prints the folder of a Qt for 64-bit Windows (MinGW-w64) to build the
# program against, making it first where it is not there yet:
#   tools/windows-qt.sh [cache-folder]
# Debian ships no Qt for MinGW, so the Qt is made from Debian's own source
# package qt6-base, cross-compiled with the MinGW-w64 compiler and the build
# machine's Qt tools of the same version (moc, rcc, uic), with only what the
# program needs. It is kept under the user's cache folder by Qt version and
# by a checksum of this script, so a change of how it is made makes it anew.
#
# A prebuilt copy (LEDCALC_WINDOWS_QT_ARCHIVE, by default
# ../shared/windows/ beside the project) is unpacked instead when it holds
# this version and its SHA-256 is the one recorded here; any other file is
# not used, and the Qt is built from source (about 40 minutes on 2 cores).
set -eu

QT_VERSION=6.4.2
DEBIAN_VERSION=6.4.2+dfsg-10
ARCHIVE_NAME=qt-$QT_VERSION-mingw-w64-x86_64-shared.tar.xz
ARCHIVE_SHA256=f39cc5b6c6e6c6726380d85cab14a62f924bba3d59d38d0cb0d1187df8f394f0

here=$(cd "$(dirname "$0")" && pwd)
project=$(dirname "$here")
script_sum=$(sha256sum "$0" | cut -c1-12)
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/ledcalc}
prefix=$cache/qt-$QT_VERSION-mingw-w64-$script_sum
archive=${LEDCALC_WINDOWS_QT_ARCHIVE:-$project/../shared/windows/$ARCHIVE_NAME}

if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-work.XXXXXX")
sources_added=""
cleanup() {
  rm -rf "$work"
  if [ -n "$sources_added" ]; then
    $SUDO rm -f $sources_added
    $SUDO apt-get update -qq || true
  fi
}
SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
trap cleanup EXIT
# Stopped by a signal: the EXIT trap still cleans up.
trap 'exit 130' INT TERM HUP

if [ -f "$archive" ] && echo "$ARCHIVE_SHA256  $archive" | sha256sum -c --status; then
  echo "windows-qt: unpacking the prebuilt Qt $QT_VERSION ($archive)" >&2
  tar -xJf "$archive" -C "$work"
  rm -rf "$prefix"
  mv "$work/qt6-mingw" "$prefix"
  echo "$prefix"
  exit 0
fi
[ -f "$archive" ] && echo "windows-qt: $archive does not have the recorded checksum; building Qt instead" >&2

echo "windows-qt: building Qt $QT_VERSION for MinGW-w64 from Debian's source (about 40 minutes on 2 cores)" >&2
# The source package needs deb-src sources for the machine's own archive,
# for the time of the download only: the machine's deb sources, one-line or
# deb822, with "deb-src" in place of "deb".
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  lines=/etc/apt/sources.list.d/ledcalc-qt-source.list
  stanzas=/etc/apt/sources.list.d/ledcalc-qt-source.sources
  sources_added="$lines"
  grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | sed 's/^deb /deb-src /' | $SUDO tee "$lines" >/dev/null
  sources_added="$lines $stanzas"
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed 's/^Types: deb$/Types: deb-src/' | $SUDO tee "$stanzas" >/dev/null
  $SUDO apt-get update -qq
fi
# Debian's source with Debian's patches applied, as apt-get source gives it.
(cd "$work" && apt-get source -qq --download-only "qt6-base=$DEBIAN_VERSION" && dpkg-source -x qt6-base_*.dsc src >/dev/null)

cmake -S "$work/src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$project/cmake/x86_64-w64-mingw32-qt.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DCMAKE_INSTALL_PREFIX=/opt/qt6-mingw \
  -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work/src=/usr/src/qt6-base -ffile-prefix-map=$work/build=/usr/src/qt6-base-build" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
  -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_pkg_config=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF >&2
cmake --build "$work/build" -j "$(nproc)" >&2
DESTDIR="$work/install" cmake --install "$work/build" >&2
rm -rf "$prefix"
mv "$work/install/opt/qt6-mingw" "$prefix"
echo "$prefix"
