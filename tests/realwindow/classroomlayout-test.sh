#!/usr/bin/env bash
# The full-screen teaching layout measured in a real X window: the rows of tst_classroomlayout's
# fullScreenTeaching, each on an Xvfb screen of its own size, with no window manager.
# Usage: classroomlayout-test.sh PATH_TO_TST_CLASSROOMLAYOUT [WIDTHxHEIGHT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${CLASSROOM_SCREEN:-}" ]; then
    source "$here/xvfb-session.sh"
    start_xvfb "${CLASSROOM_SCREEN}x24"
    row="fullScreenTeaching:$CLASSROOM_SCREEN"
    output=$("$1" -platform xcb "$row" 2>&1) || { echo "$output"; exit 1; }
    echo "$output"
    # A row that found no screen of its size skips: here that is a failure.
    if ! grep -q "^PASS   : .*fullScreenTeaching($CLASSROOM_SCREEN)" <<<"$output"; then
        echo "FAIL: the row $row did not run on the ${CLASSROOM_SCREEN} screen"
        exit 1
    fi
    exit
fi
screens=("${@:2}")
[ ${#screens[@]} -gt 0 ] || screens=(1920x1080 1024x768)
for screen in "${screens[@]}"; do
    CLASSROOM_SCREEN=$screen "$0" "$1"
done
