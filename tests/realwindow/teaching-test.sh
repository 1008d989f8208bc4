#!/usr/bin/env bash
# The teaching view in the real window, read through AT-SPI: F6 during a run of 24, then the
# variables' names and values and the narrator's sentence. Usage: teaching-test.sh PATH_TO_CIFRY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
require_tools dbus-run-session xdotool
start_xvfb
config=$(mktemp -d)
# The session's own exit trap ends Xvfb: this one adds to it rather than replacing it.
trap 'cleanup; rm -rf "$config"' EXIT
export CIFRY="$1" HERE="$here" XDG_CONFIG_HOME="$config"
dbus-run-session -- bash -c '
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$CIFRY" --number 24 --speed 1000 &
    app=$!
    status=0
    "$HERE/teaching_test.py" || status=$?
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    exit $status
'
