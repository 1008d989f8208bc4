#!/usr/bin/env bash
# Runs the end-to-end test under its own Xvfb. Usage: e2e-test.sh PATH_TO_CIFRY OUTPUT_DIR [--scale S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
require_tools xdotool import
scale=1
[ "${3:-}" = "--scale" ] && scale=$4
width=$(( 1366 * ${scale%.*} ))
height=$(( 768 * ${scale%.*} ))
start_xvfb "${width}x${height}x24"
"$here/e2e_test.py" "$@"
