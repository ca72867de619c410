#!/usr/bin/env bash
# Set-up, build with the sanitizers, then run every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# JOBS caps the parallel compilations and test processes (default: every core).
JOBS="${JOBS:-$(nproc)}"
# Objects compiled in one clone are reused by another in any folder.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DQUILLON_TESTS=ON
cmake --build build/test -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$JOBS"
