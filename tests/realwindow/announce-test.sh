#!/usr/bin/env bash
# Runs the announcements test: Xvfb, a private D-Bus session with the accessibility bus, on which the
# test listens to what cifry tells a screen reader. Usage: announce-test.sh PATH_TO_CIFRY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
require_tools dbus-run-session xdotool
start_xvfb
dbus-run-session -- "$here/announce_test.py" "$@"
