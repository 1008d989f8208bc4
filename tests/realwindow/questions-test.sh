#!/usr/bin/env bash
# Runs the questions test: Xvfb large enough for the window at 200 %, a private D-Bus session with the
# accessibility bus. Usage: questions-test.sh PATH_TO_CIFRY OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
require_tools dbus-run-session xdotool import
start_xvfb 2600x1100x24
dbus-run-session -- "$here/questions_test.py" "$@"
