#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
# Tests, and the listing of their cases, run without a display.
export QT_QPA_PLATFORM=offscreen
ctest --preset debug "$@"
