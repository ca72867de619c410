# The project's build configurations, sourced by test.sh and run.sh so that
# both make the same objects (and so share the compiler cache with CI).

# Tests under the sanitizers, with line tables only as debug information
# (enough for the sanitizers' reports; configure another folder with -g to
# step through a test in a debugger).
configure_sanitize() {
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 \
    -DQUILLON_SANITIZE=ON -DQUILLON_TESTS=ON -DQUILLON_WERROR=ON -DQUILLON_TESTS_PER_PROGRAM=OFF
}

# The optimised build of the program, with its tests. Line tables (-g1) let
# the debug log's stack traces name the file and line of each call.
configure_release() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -g1 -DNDEBUG" \
    -DQUILLON_SANITIZE=OFF -DQUILLON_TESTS=ON -DQUILLON_WERROR=OFF -DQUILLON_TESTS_PER_PROGRAM=ON
}

# The layers below the interface alone (QUILLON_GUI=OFF), with the optimised
# build's flags so that its objects come from the same cache entries. CI
# configures it and builds the application layer's library, and with it every
# layer below (test.sh, "sansinterface").
configure_sans_interface() {
  cmake -S . -B build/sansinterface -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -g1 -DNDEBUG" \
    -DQUILLON_GUI=OFF -DQUILLON_SANITIZE=OFF -DQUILLON_TESTS=ON -DQUILLON_WERROR=OFF -DQUILLON_TESTS_PER_PROGRAM=ON
}

# Both builds take about 1 GB of compressed cache (docs/measurements.md):
# a smaller limit than 5 GB is raised to it.
ccache_limit() {
  command -v ccache >/dev/null || return 0
  local max
  max=$(numfmt --from=iec "$(ccache -k max_size)" 2>/dev/null || echo 0)
  if ((max < 5 * 1024 * 1024 * 1024)); then
    echo "ccache: raising the cache size limit to 5 GB"
    ccache -M 5G >/dev/null
  fi
}

# What the compiler cache did for the last build of a folder.
ccache_report() {
  [ -f "$1/ccache-stats.log" ] || return 0
  echo "== ccache, $1:"
  CCACHE_STATSLOG="$1/ccache-stats.log" ccache --show-log-stats
}
