#!/usr/bin/env bash
# Set-up, optimised build, then start the graphical program (optional base
# file argument). The build folder is the one of the optimised tests
# (scripts/test.sh): only the program is built here.
#
# Without an argument it opens the sample base of the user's data folder
# ("Exemple/Exemple.SMP"), which the project's base generator makes and
# places the first time (app/exemple/BaseExemple.cpp) and which is reused
# after.
#
# Without a display: QT_QPA_PLATFORM=offscreen scripts/run.sh base.SMP
# (the offscreen screen is then made 1280 x 1024, the program needing at
# least 1024 x 768). A scripted run for pictures, as the tests do it:
#   QT_QPA_PLATFORM=offscreen QUILLON_CAPTURES=/tmp/captures \
#   QUILLON_CONNEXION_SCRIPTEE=SPR scripts/run.sh base.SMP
#
# QUILLON_PROGRAMME names a program already built (the whole-program test,
# tests/app/programme/, gives its build's): it is started as it is, with
# neither set-up nor build.
set -euo pipefail
if [ -n "${QUILLON_PROGRAMME:-}" ]; then exec "$QUILLON_PROGRAMME" "$@"; fi
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/configurations.sh
configure_release >/dev/null
cmake --build build/release --target quillon
if [ $# -eq 0 ]; then
  cmake --build build/release --target quillon_base_exemple
  set -- "$(build/release/app/exemple/quillon_base_exemple)"
fi
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  ecran=build/release/ecran-offscreen.json
  echo '{"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' >"$ecran"
  export QT_QPA_PLATFORM="offscreen:configfile=$PWD/$ecran"
fi
exec build/release/app/quillon "$@"
