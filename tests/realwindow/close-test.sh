#!/usr/bin/env bash
# The real program in a real X window: it opens with its caption, shows the idle window, and
# ends at once with status 0 when the window manager asks it to close.
# Usage: close-test.sh PATH_TO_CIFRY OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
out=$2
mkdir -p "$out"
source "$here/xvfb-session.sh"
require_tools import
start_xvfb

caption=$("$here/xwin.py" layout caption)

"$program" &
app=$!
track $app

window=$("$here/xwin.py" find "$caption" 30) || { echo "FAIL: no window captioned '$caption'"; exit 1; }
echo "window $window"
sleep 1 # let the first paint reach the screen
import -window root "$out/idle.png"
[ -s "$out/idle.png" ] || { echo "FAIL: no screenshot"; exit 1; }

"$here/xwin.py" close "$window"
for _ in $(seq 50); do
    kill -0 $app 2>/dev/null || break
    sleep 0.1
done
if kill -0 $app 2>/dev/null; then
    echo "FAIL: the program did not end within 5 s of the close request"
    exit 1
fi
status=0
wait $app || status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL: the program ended with status $status"
    exit 1
fi
echo "PASS: window found, screenshot taken, closed with status 0"
