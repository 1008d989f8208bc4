#!/usr/bin/env bash
# Runs the AT-SPI test: Xvfb, a private D-Bus session with the accessibility bus, cifry with Qt's
# AT-SPI bridge switched on. Usage: atspi-test.sh PATH_TO_CIFRY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
require_tools dbus-run-session xdotool
start_xvfb
export CIFRY="$1" HERE="$here"
dbus-run-session -- bash -c '
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$CIFRY" &
    app=$!
    status=0
    "$HERE/atspi_test.py" || status=$?
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    exit $status
'
