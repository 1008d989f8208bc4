#!/usr/bin/env bash
# The real program in one language, read through AT-SPI: its caption and a status message.
# Usage: language-test.sh PATH_TO_CIFRY LANGUAGE [VARIABLE=VALUE...] [-- OPTION...]
#   LANGUAGE        sk, cs or en: the language the window must speak
#   VARIABLE=VALUE  the desktop's locale variables (no blanks in them); OPTION the program's options
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb-session.sh"
require_tools dbus-run-session
program=$1
language=$2
shift 2
variables=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    variables+=("$1")
    shift
done
[ $# -gt 0 ] && shift
start_xvfb
export CIFRY="$program" HERE="$here" WANTED="$language" CIFRY_ENV="${variables[*]}" CIFRY_OPTIONS="$*"
dbus-run-session -- bash -c '
    # shellcheck disable=SC2086
    env $CIFRY_ENV QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$CIFRY" $CIFRY_OPTIONS &
    app=$!
    status=0
    "$HERE/language_test.py" "$WANTED" || status=$?
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    exit $status
'
