#!/usr/bin/env bash
# Installs the build into a scratch root and checks the desktop files with the freedesktop and
# AppStream validators and the manual page with man; then builds the Debian package, checks its
# computed dependencies, its changelog and lintian's verdict, unpacks it into another scratch root
# and starts the program from there in a real window.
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
                usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/metainfo/$id.metainfo.xml \
                usr/share/man/man1/cifry.1.gz usr/share/doc/cifry/changelog.gz usr/share/doc/cifry/copyright \
                usr/share/cifry/cifry.html; do
        [ -f "$root/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
    done
    [ -x "$root/usr/bin/cifry" ] || { echo "FAIL: cifry is not executable"; exit 1; }
}

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
expect_files "$scratch/stage"
grep -q '<script type="text/plain" id="lesson"></script>' "$scratch/stage/usr/share/cifry/cifry.html" \
    || { echo "FAIL: the installed web page has no lesson block"; exit 1; }
echo "ok: cmake --install puts the binary, the entry, the icon, the metainfo, the manual page, the changelog, the copyright and the web page in place"

manual="$scratch/stage/usr/share/man/man1/cifry.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "FAIL: man warns about the manual page: $warnings"; exit 1; }
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$manual" 2>/dev/null)
for heading in NAME SYNOPSIS OPTIONS KEYS FILES "EXIT STATUS"; do
    grep -q "^$heading\$" <<<"$page" || { echo "FAIL: the manual page has no $heading section"; exit 1; }
done
for option in --help --version --number --speed --zoom --run --trace --results Ctrl+S; do
    grep -q -- "$option" <<<"$page" || { echo "FAIL: the manual page does not tell of $option"; exit 1; }
done
echo "ok: the manual page reads without warnings, with options, keys, files and exit statuses"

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

zcat "$scratch/stage/usr/share/doc/cifry/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$(dpkg-deb -f "$deb" Version)" ] || { echo "FAIL: the changelog is for version $changelog_version"; exit 1; }
echo "ok: the changelog's latest entry is the package's version"

lintian_report=$(lintian --fail-on error "$deb" 2>/dev/null) || { echo "$lintian_report"; echo "FAIL: lintian finds errors"; exit 1; }
echo "${lintian_report:-lintian reports nothing}"
echo "ok: lintian finds no errors in the package"

dpkg -x "$deb" "$scratch/root"
expect_files "$scratch/root"
echo "ok: the package's files land in the scratch root"
[ "$("$scratch/root/usr/bin/cifry" --version)" = "cifry $(dpkg-deb -f "$deb" Version)" ] \
    || { echo "FAIL: the packaged program's version is not the package's"; exit 1; }
echo "ok: the packaged program tells the package's version"
"$here/../realwindow/close-test.sh" "$scratch/root/usr/bin/cifry" "$scratch/shots"
echo "PASS"
