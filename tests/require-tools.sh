# Sourced by the tests that drive real programs: `require_tools TOOL...` skips the test (status 77,
# which CTest reports as skipped) when a tool is missing, so a laptop without Xvfb can still run
# the rest; with CIFRY_REQUIRE_ALL_TESTS=1 (as in CI) a missing tool fails the test instead.
require_tools() {
    local missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "${CIFRY_REQUIRE_ALL_TESTS:-0}" = 1 ]; then
        echo "FAIL: missing ${missing[*]} (scripts/install-deps installs them)"
        exit 1
    fi
    echo "SKIP: missing ${missing[*]} (scripts/install-deps installs them)"
    exit 77
}
