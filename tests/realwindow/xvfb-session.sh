# Sourced by the real-window tests: starts Xvfb on a free display and cleans up on exit.
# After sourcing: DISPLAY is set, XDG_CONFIG_HOME is a fresh folder; `track PID` adds a process to end at exit.

source "$(dirname "${BASH_SOURCE[0]}")/../require-tools.sh"
require_tools Xvfb python3

pids=()
config_home=""
track() { pids+=("$1"); }
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    [ -z "$config_home" ] || rm -rf "$config_home"
}
trap cleanup EXIT

# start_xvfb [GEOMETRY [XVFB_OPTION...]]
start_xvfb() {
    local geometry=${1:-1366x768x24}
    local fdfile
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp "${@:2}" 3>"$fdfile" >/dev/null 2>&1 &
    track $!
    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    local number
    number=$(head -n1 "$fdfile")
    rm -f "$fdfile"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=":$number"
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    chmod 700 "$XDG_RUNTIME_DIR"
    # The desktop's language of the person who runs the tests must not change the window's texts.
    unset LANGUAGE LC_ALL LC_MESSAGES
    export LANG=C.UTF-8
    # A zoom remembered by the person who runs the tests must not change the window's size.
    config_home=$(mktemp -d)
    export XDG_CONFIG_HOME=$config_home
}
