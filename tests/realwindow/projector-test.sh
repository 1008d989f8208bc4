#!/usr/bin/env bash
# Runs projector_test.py on screens of the sizes classrooms have, each on an Xvfb of its own.
# Usage: projector-test.sh PATH_TO_CIFRY OUTPUT_DIR [WIDTHxHEIGHT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${PROJECTOR_SCREEN:-}" ]; then
    source "$here/xvfb-session.sh"
    require_tools xdotool import openbox setxkbmap
    # -noreset: the program is started many times over, and openbox comes and goes.
    start_xvfb "${PROJECTOR_SCREEN}x24" -noreset
    # Not exec: the session's exit trap ends this screen's Xvfb.
    "$here/projector_test.py" "$1" "$2" "$PROJECTOR_SCREEN"
    exit
fi
screens=("${@:3}")
[ ${#screens[@]} -gt 0 ] || screens=(1920x1080 1366x768 1280x720 1024x768)
for screen in "${screens[@]}"; do
    PROJECTOR_SCREEN=$screen "$0" "$1" "$2"
done
