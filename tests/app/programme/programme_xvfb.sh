#!/usr/bin/env bash
# The whole program on a virtual X server, driven as a user would with
# xdotool: login, the base opened, the subjects, teachers and courses lists,
# a course created through the creation dialog for the teacher selected in
# the teachers' list and placed by the calculation window, Ctrl+E, Ctrl+Q
# answered Oui.
# Each step leaves a picture of the screen checked by pngcheck; the saved
# base is read again through the data layer (quillon_cours_base), which
# must show the one new course, at a place, with the subject chosen.
#
#   programme_xvfb.sh QUILLON QUILLON_BASE_EXEMPLE QUILLON_COURS_BASE [FOLDER]
#
# The program is started by scripts/run.sh (QUILLON_PROGRAMME names the
# build's program, so that it neither sets up nor builds). Each run has its
# own display (Xvfb -displayfd), so runs in parallel do not meet. Exits 77
# (skipped) when Xvfb, xdotool, pngcheck or import is missing
# (scripts/setup.sh installs them).
set -u
racine="$(cd "$(dirname "$0")/../../.." && pwd)"
programme="$1" generateur="$2" lecteur="$3"
dossier="$(realpath -m "${4:-$(mktemp -d)}")"
for outil in Xvfb xdotool pngcheck import; do
  if ! command -v "$outil" >/dev/null; then
    echo "skipped: $outil is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
rm -rf "$dossier"
mkdir -p "$dossier/base" "$dossier/ecrans"
export QUILLON_DATA_DIR="$dossier/donnees" QUILLON_CONFIG_DIR="$dossier/config"
export QUILLON_SYSTEM_CONFIG_DIR="$dossier/systeme" XDG_RUNTIME_DIR="$dossier/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

pidX="" pidP=""
nettoyer() {
  if [ -n "$pidP" ] && kill -0 "$pidP" 2>/dev/null; then
    kill "$pidP" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$pidP" 2>/dev/null || break; sleep 0.25; done
    kill -9 "$pidP" 2>/dev/null
  fi
  if [ -n "$pidX" ]; then
    kill "$pidX" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$pidX" 2>/dev/null || break; sleep 0.25; done
    kill -9 "$pidX" 2>/dev/null
  fi
  wait 2>/dev/null
}
trap nettoyer EXIT
trap 'exit 2' INT TERM
etape="start"
echec() {
  echo "FAILED at step '$etape': $*" >&2
  [ -f "$dossier/programme.log" ] && tail -20 "$dossier/programme.log" >&2
  # The screen as it was, for the one who reads the failure.
  import -window root "$dossier/ecrans/echec.png" 2>/dev/null
  exit 1
}
numero=0
ecran() {  # a picture of the whole screen, checked
  numero=$((numero + 1))
  local png
  png="$dossier/ecrans/$(printf %02d $numero)-$1.png"
  import -window root "$png" || echec "no picture"
  pngcheck -q "$png" || echec "pngcheck refuses $png"
}
attendre_fenetre() {  # $1: title pattern, $2: seconds; prints the window
  local w
  w=$(timeout "${2:-120}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)
  [ -n "$w" ] || echec "no window '$1'"
  echo "$w"
}
fenetre_montree() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
attendre_fermeture() {  # $1: title pattern, $2: seconds
  for _ in $(seq $((${2:-120} * 2))); do
    fenetre_montree "$1" || return 0
    sleep 0.5
  done
  echec "window '$1' still shown"
}
# A click in a window, at a place of its own (the dialogs are not always
# at the same place of the screen), then the pointer taken away to a corner
# no window covers: left on a tab, it would open the tab's menu.
cliquer() {  # window x y
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
  sleep 0.5
  xdotool mousemove --sync 1270 1010
  sleep 0.5
}
double_cliquer() {  # window x y
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
  sleep 0.5
  xdotool click --repeat 2 --delay 80 1
  sleep 0.5
  xdotool mousemove --sync 1270 1010
}
touche() {  # window key...
  xdotool windowfocus --sync "$1" 2>/dev/null
  shift
  xdotool key --clearmodifiers "$@"
  sleep 1
}

etape="fixture"
base="$dossier/base/Exemple.SMP"
"$generateur" "$base" >/dev/null || echec "the sample base was not made"
"$lecteur" "$base" >"$dossier/cours-avant.txt" || echec "the sample base could not be read"
avant=$(wc -l <"$dossier/cours-avant.txt")

etape="display"
exec 6<> <(:)
Xvfb -displayfd 6 -screen 0 1280x1024x24 -nolisten tcp >"$dossier/xvfb.log" 2>&1 &
pidX=$!
read -r -t 60 affichage <&6 || echec "Xvfb did not start"
export DISPLAY=":$affichage"

etape="login"
QUILLON_PROGRAMME="$programme" "$racine/scripts/run.sh" "$base" >"$dossier/programme.log" 2>&1 &
pidP=$!
connexion=$(attendre_fenetre "^Connexion$" 180)
sleep 1
xdotool windowfocus --sync "$connexion"
ecran connexion
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 "SPR"
for _ in 1 2 3; do
  xdotool key --clearmodifiers Return
  sleep 0.3
done

etape="base opened"
principale=$(attendre_fenetre "SPR .* - \[Exemple.SMP\]" 180)
sleep 2
ecran base

# The lists are empty until something is extracted: Ctrl+T ("Tout
# extraire") on each. The base opens on the courses' list; the tabs' places
# move with the one shown (Matières first, Enseignants beside it).
etape="subjects list"
cliquer "$principale" 38 61
touche "$principale" ctrl+t
ecran matieres
etape="teachers list"
cliquer "$principale" 205 61
touche "$principale" ctrl+t
ecran enseignants
# The first teacher of the list: the creation card takes him.
cliquer "$principale" 150 187

etape="course created"
touche "$principale" ctrl+n
creation=$(attendre_fenetre "^Création de cours$" 120)
sleep 1
ecran creation
# The subject heading's adding row, then the first subject of its pick list,
# which heads the subjects by their initial: a click opens the first
# heading, a double click takes the subject under it.
double_cliquer "$creation" 794 224
matieres=$(attendre_fenetre "^Matières$" 120)
sleep 1
ecran choix-matiere
cliquer "$matieres" 34 86
ecran choix-matiere-initiale
double_cliquer "$matieres" 34 111
attendre_fermeture "^Matières$" 120
ecran matiere-choisie
cliquer "$creation" 951 598
attendre_fermeture "^Création de cours$" 120
ecran cours-cree

etape="courses list"
cliquer "$principale" 712 61
ecran cours

etape="calculation window"
# The Placement menu, then "Lancer un placement automatique..." (the item
# after the disabled "Placer et aménager...") by the keyboard.
cliquer "$principale" 332 9
xdotool key Down
sleep 0.3
ecran menu-placement
xdotool key Return
calcul=$(attendre_fenetre "^Calcul automatique des emplois du temps$" 120)
sleep 1
ecran calcul

etape="placed by the calculation window"
# "Lancer le calcul", then "Fermer" until the window goes: it refuses to
# close while the run goes on.
cliquer "$calcul" 522 710
sleep 2
ecran calcul-lance
for _ in $(seq 300); do
  fenetre_montree "^Calcul automatique des emplois du temps$" || break
  cliquer "$calcul" 734 710
  sleep 1
done
fenetre_montree "^Calcul automatique des emplois du temps$" && echec "the calculation window did not close"
ecran calcul-fini

etape="saved"
crs="$dossier/base/Exemple.CRS"
date_avant=$(stat -c %Y.%s "$crs")
touche "$principale" ctrl+e
for _ in $(seq 480); do
  [ "$(stat -c %Y.%s "$crs")" != "$date_avant" ] && break
  sleep 0.5
done
[ "$(stat -c %Y.%s "$crs")" != "$date_avant" ] || echec "Ctrl+E wrote no courses"
sleep 2
ecran enregistree

etape="quit"
touche "$principale" ctrl+q
# Nothing is left to save: the program asks only whether to quit, in a
# window that takes the focus, whose default button, "Oui", takes Return.
question=""
for _ in $(seq 120); do
  w=$(xdotool getwindowfocus 2>/dev/null)
  if [ -n "$w" ] && [ "$w" != "$principale" ]; then
    question="$w"
    break
  fi
  sleep 0.5
done
[ -n "$question" ] || echec "no question before quitting"
sleep 1
ecran question-quitter
touche "$question" Return
for _ in $(seq 240); do
  kill -0 "$pidP" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pidP" 2>/dev/null && echec "the program did not end"
wait "$pidP"
statut=$?
pidP=""
[ "$statut" -eq 0 ] || echec "the program ended with $statut"

etape="read again"
"$lecteur" "$base" >"$dossier/cours-apres.txt" || echec "the saved base could not be read"
apres=$(wc -l <"$dossier/cours-apres.txt")
[ "$apres" -eq $((avant + 1)) ] || echec "$avant courses before, $apres after"
# The new course: the line the base did not have before.
nouveau=$(sort "$dossier/cours-avant.txt" | comm -13 - <(sort "$dossier/cours-apres.txt"))
[ "$(echo "$nouveau" | wc -l)" -eq 1 ] || echec "the new course is not one line: $nouveau"
read -r _ _ place jour heure _ matiere <<<"$nouveau"
[ "$place" = 1 ] || echec "the new course is not placed: $nouveau"
# The first subject of the pick list, chosen on the card.
[ "$matiere" = ALL ] || echec "the new course has not the subject chosen: $nouveau"
echo "passed: the new course is at day $jour, place $heure; $numero pictures in $dossier/ecrans"
