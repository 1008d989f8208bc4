#!/usr/bin/env bash
# Installs the build into a scratch root and checks the desktop files with the freedesktop and
# AppStream validators; then builds the Debian package, checks its computed dependencies, unpacks
# it into another scratch root and starts the program from there in a real window.
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../require-tools.sh"
require_tools desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack Xvfb
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
id=sk.cifry.Cifry

expect_files() {
    local root=$1
    for file in usr/bin/cifry usr/share/applications/$id.desktop \
                usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/metainfo/$id.metainfo.xml; do
        [ -f "$root/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
    done
    [ -x "$root/usr/bin/cifry" ] || { echo "FAIL: cifry is not executable"; exit 1; }
}

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
expect_files "$scratch/stage"
echo "ok: cmake --install puts the binary, the entry, the icon and the metainfo in place"

desktop-file-validate "$scratch/stage/usr/share/applications/$id.desktop"
grep -q '^Categories=.*Education' "$scratch/stage/usr/share/applications/$id.desktop"
echo "ok: the desktop entry is valid, category Education"
appstreamcli validate --no-net "$scratch/stage/usr/share/metainfo/$id.metainfo.xml"
echo "ok: the metainfo is valid"
/usr/bin/python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot(); assert r.tag.endswith("svg"), r.tag' \
    "$scratch/stage/usr/share/icons/hicolor/scalable/apps/$id.svg"
echo "ok: the icon is an SVG document"

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6 libqt6gui6 libqt6core6; do
    [[ "$depends" == *"$library"* ]] || { echo "FAIL: $library is missing from the computed dependencies"; exit 1; }
done
echo "ok: the package's dependencies are computed from the binary"

dpkg -x "$deb" "$scratch/root"
expect_files "$scratch/root"
echo "ok: the package's files land in the scratch root"
"$here/../realwindow/close-test.sh" "$scratch/root/usr/bin/cifry" "$scratch/shots"
echo "PASS"
