#!/usr/bin/env bash
# Set-up, optimised build, then start the program (optional base file argument).
# The build folder is the one of the optimised tests (scripts/test.sh): only
# the program is built here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/configurations.sh
configure_release >/dev/null
cmake --build build/release --target quillon
exec build/release/app/quillon "$@"
