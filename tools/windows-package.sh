#!/bin/sh
# The Windows packages of a built Windows folder (make windows):
#   tools/windows-package.sh <builddir> <qt-folder> [out-folder]
# makes <out>/ledcalc-<version>-windows-x64/ (the two programs, the Qt DLLs
# and the two plugins they load, the compiler's runtime DLLs, the licences),
# the zip of that folder and the NSIS installer ledcalc-<version>-setup.exe.
set -eu
build=$1
qt=$2
out=${3:-$build/packages}
here=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(ledcalc VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
name=ledcalc-$version-windows-x64
mkdir -p "$out"
out=$(cd "$out" && pwd)
stage=$out/$name
rm -rf "$stage" "$out/$name.zip" "$out/ledcalc-$version-setup.exe"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"

# The programs and what they load: Qt's core, GUI and widgets, the Windows
# platform and its native style. The pictures are BMP and PNG, which Qt
# reads without a plugin.
cp "$build/ledcalc.exe" "$build/ledcalc-cli.exe" "$stage/"
x86_64-w64-mingw32-strip "$stage/ledcalc.exe" "$stage/ledcalc-cli.exe"
for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$qt/bin/$dll.dll" "$stage/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$stage/"
done
cp "$here/resources/ledcalc.ico" "$stage/"

# The licences: the program's, Qt's (LGPL 3, which builds on the GPL 3),
# the faces' and the compiler runtime's.
cp "$here/LICENSE" "$stage/licenses/ledcalc-LICENSE.txt"
cp "$here/resources/fonts/LedcalcSans-LICENSE.txt" "$stage/licenses/"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/Qt-GPL-3.txt"
cat >"$stage/licenses/README.txt" <<NOTE
ledcalc $version for Windows (x64)

ledcalc.exe and ledcalc-cli.exe: MIT License, ledcalc-LICENSE.txt.
The window's faces (built into ledcalc.exe): SIL Open Font License 1.1,
LedcalcSans-LICENSE.txt.
Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms/qwindows.dll and
styles/qwindowsvistastyle.dll: Qt 6.4.2, built from Debian's source package
qt6-base 6.4.2+dfsg-10, under the GNU Lesser General Public License 3
(Qt-LGPL-3.txt, which adds to Qt-GPL-3.txt). The DLLs may be replaced by
another build of the same Qt version.
libstdc++-6.dll and libgcc_s_seh-1.dll: the GCC runtime, GPL 3 with the GCC
Runtime Library Exception; libwinpthread-1.dll: MinGW-w64 winpthreads, MIT
and BSD licences (from Debian's MinGW-w64 packages).
NOTE

(cd "$out" && rm -f "$name.zip" && zip -qrX "$name.zip" "$name")

# The uninstaller removes what the installer put there, file by file.
list=$out/uninstall-files.nsh
(cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|') >"$list"
(cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') >>"$list"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$stage" -DFILELIST="$list" \
  -DOUTFILE="$out/ledcalc-$version-setup.exe" "$here/installer/ledcalc.nsi"
ls -l "$out/$name.zip" "$out/ledcalc-$version-setup.exe"
