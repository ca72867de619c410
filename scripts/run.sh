#!/usr/bin/env bash
# Set-up, optimised build, then start the program (optional base file argument).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF
cmake --build build/release --target quillon
exec build/release/app/quillon "$@"
