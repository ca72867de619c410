#!/usr/bin/env bash
# The program on a virtual X server, logged in by typed keys as a user
# would (xdotool), over the base named on the command line (the sample base
# when none is): the main window with its tabs is captured by the program
# itself (QUILLON_CAPTURES) once it shows that base, and the picture is
# checked by pngcheck.
#
#   scripts/capture-xvfb.sh [base.SMP] [folder]   # folder: build/release/captures-xvfb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/configurations.sh
configure_release >/dev/null
cmake --build build/release --target quillon quillon_base_exemple
base="${1:-$(build/release/app/exemple/quillon_base_exemple)}"
sortie="$(realpath -m "${2:-build/release/captures-xvfb}")"
rm -rf "$sortie"
mkdir -p "$sortie"
export BASE="$base" SORTIE="$sortie"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -u
  QUILLON_CAPTURES="$SORTIE" build/release/app/quillon "$BASE" &
  programme=$!
  # The login dialog, then the code typed over the one proposed, Enter to
  # the password (empty), Enter to OK, Enter.
  fenetre=""
  for _ in $(seq 120); do
    fenetre=$(xdotool search --onlyvisible --name "Connexion" 2>/dev/null | head -1) && [ -n "$fenetre" ] && break
    sleep 0.5
  done
  if [ -z "$fenetre" ]; then echo "no login dialog" >&2; kill "$programme"; exit 1; fi
  xdotool windowactivate --sync "$fenetre" 2>/dev/null || xdotool windowfocus --sync "$fenetre"
  sleep 0.5
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 50 "SPR"
  for _ in 1 2 3; do xdotool key --clearmodifiers Return; sleep 0.3; done
  wait "$programme"
'
png="$sortie/fenetre_principale.png"
test -f "$png"
pngcheck -q "$png"
echo "$png"
