#!/usr/bin/env bash
# Set-up, then the project's builds, the first two each followed by every
# test:
#  - build/test: AddressSanitizer and UndefinedBehaviorSanitizer, each test
#    suite in its own process;
#  - build/release: the optimised build of scripts/run.sh, each test program
#    in one process;
#  - build/sansinterface: the layers below the interface alone
#    (QUILLON_GUI=OFF), configured and one library built, no tests: the
#    configuration keeps configuring and building.
# BUILDS chooses (default: all three, as CI runs them; BUILDS=sanitize,
# BUILDS=release or BUILDS=sansinterface for one); JOBS caps the parallel
# compilations and test processes (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
JOBS="${JOBS:-$(nproc)}"
BUILDS="${BUILDS:-sanitize release sansinterface}"
source scripts/configurations.sh
ccache_limit

for b in $BUILDS; do
  case "$b" in
    sanitize) dir=build/test; configure_sanitize ;;
    release) dir=build/release; configure_release ;;
    sansinterface)
      # The application layer's library: building it builds every layer
      # below it.
      configure_sans_interface
      start=$SECONDS
      cmake --build build/sansinterface -j "$JOBS" --target quillon_application
      echo "== $b: configured and built in $((SECONDS - start)) s"
      continue ;;
    *) echo "Unknown build: $b (sanitize, release, sansinterface)" >&2; exit 2 ;;
  esac
  rm -f "$dir/ccache-stats.log"
  start=$SECONDS
  cmake --build "$dir" -j "$JOBS"
  echo "== $b: built in $((SECONDS - start)) s"
  ccache_report "$dir"
  start=$SECONDS
  (
    # The runtime's tracking of dynamic TLS guesses a block's bounds from
    # its address and, for some heap layouts, reads garbage: the leak check
    # at exit then dies ("Tracer caught signal 11") after a passing test
    # (seen with the print plugin's libraries). Without it, dynamic TLS is
    # not scanned; a block referenced only from there would be reported,
    # never hidden.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$dir" --output-on-failure -j "$JOBS"
  )
  echo "== $b: tests ran in $((SECONDS - start)) s"
done
