#!/bin/sh
# exchange-tool import: a subjects file checked (the log as JSON lines with
# the action and reason keys of each cell) and imported twice into the same
# base (nothing created the second time), read with jq.
set -eu
outil="$1"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
fichier="$dossier/matieres.txt"
printf 'MA;Mathematiques;;;;;IDM\r\nPH;  Physique ;;;;;\r\n;;;;;;\r\nMA;Maths;;;;;IDM\r\n' >"$fichier"

echec() { echo "verifier_import: $*" >&2; exit 1; }

journal=$("$outil" import --kind MATIERE --sep ';' --check "$fichier")
echo "$journal" | jq -e -s 'length > 0 and all(has("action") and has("motif"))' >/dev/null || echec "log lines"
echo "$journal" | jq -e -s '[.[] | select(.ligne == 2 and .colonne == 2)][0]
  | .action == "SupImportErreurChampCorrige" and .motif == "SupImportErreurBlancsEnBoutDeChaine"' >/dev/null ||
  echec "the trimmed name of line 2"
echo "$journal" | jq -e -s '[.[] | select(.ligne == 3)] | length > 0 and all(.ligne_ignoree and
  .action == "SupImportErreurLigneIgnoree" and .motif == "EcrImportErreurLigneIgnoreeMatiereOuIdentVide")' \
  >/dev/null || echec "the empty line 3"

rapports=$("$outil" import --kind MATIERE --sep ';' --run "$fichier" "$fichier")
echo "$rapports" | jq -e -s 'length == 2' >/dev/null || echec "two reports"
echo "$rapports" | jq -e -s '.[0] | .crees == 2 and .modifies == 1 and .ignorees == 1' >/dev/null ||
  echec "first import: $(echo "$rapports" | head -1)"
echo "$rapports" | jq -e -s '.[1] | .crees == 0 and .ignorees == 1 and
  (.rapport | startswith(" - EcrImportAucuneMatiere\r\n"))' >/dev/null ||
  echec "second import: $(echo "$rapports" | tail -1)"
echo "exchange-tool import: ok"
