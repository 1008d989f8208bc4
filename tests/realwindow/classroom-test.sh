#!/usr/bin/env bash
# Runs the classroom test: a large Xvfb for the 300 % window, a private D-Bus session with the
# accessibility bus. Usage: classroom-test.sh PATH_TO_CIFRY OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
start_xvfb 3600x1400x24
dbus-run-session -- "$here/classroom_test.py" "$@"
