#!/usr/bin/env bash
# The page's TypeScript, type-checked strictly (tsc --noEmit): typecheck.sh WEB_FOLDER.
# npm's packages come from `make web` (npm ci); without them the check is skipped, or fails under
# CIFRY_REQUIRE_ALL_TESTS=1 as in CI.
set -euo pipefail
web="$1"
tsc="$web/node_modules/.bin/tsc"
if [ ! -x "$tsc" ]; then
    if [ "${CIFRY_REQUIRE_ALL_TESTS:-0}" = 1 ]; then
        echo "FAIL: $tsc is missing (make web installs it)"
        exit 1
    fi
    echo "SKIP: $tsc is missing (make web installs it)"
    exit 77
fi
exec "$tsc" --noEmit -p "$web"
