#!/usr/bin/env python3
"""Lists the classes and structs that two files of the program define under
one qualified name.

Two definitions of one name in one program break the one-definition rule:
the linker keeps one copy of their inline members (a constructor written
by the compiler among them) for both, and the other type is then built by
a stranger's code. Types of an anonymous namespace or of a function's body
are each file's own and are left out, as are the specialisations of a
template; so are the tests, which build programs of their own.

Reads Universal Ctags' tags (ctags must be installed, as scripts/setup.sh
does).

  scripts/types_doubles.py            # each name defined twice, with its files; exit 1 when one is found
"""
import os
import re
import shutil
import subprocess
import sys
from collections import defaultdict

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXCLUS = {"build", "tests", ".git", "bench", "docs", "resources", "cmake", "scripts"}


def sources():
    for dossier in sorted(os.listdir(RACINE)):
        chemin = os.path.join(RACINE, dossier)
        if dossier in EXCLUS or dossier.startswith(".") or not os.path.isdir(chemin):
            continue
        for racine, dossiers, fichiers in os.walk(chemin):
            dossiers[:] = [d for d in dossiers if not d.startswith("build")]
            for f in fichiers:
                if f.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(racine, f), RACINE)


def definitions(fichiers):
    """(qualified name, file) of every class and struct defined."""
    ctags = shutil.which("ctags-universal") or shutil.which("ctags")
    if not ctags:
        sys.exit("types_doubles.py: Universal Ctags is needed (scripts/setup.sh installs it)")
    commande = [ctags, "-o", "-", "--languages=C++", "--map-C++=+.h", "--kinds-C++=csf", "--fields=+sKneZ",
                "--extras=-q", "-L", "-"]
    sortie = subprocess.run(commande, input="\n".join(fichiers), cwd=RACINE, capture_output=True, text=True,
                            check=True, errors="replace").stdout
    types, fonctions = [], defaultdict(list)
    for ligne in sortie.splitlines():
        champs = ligne.split("\t")
        nom, fichier = champs[0], champs[1]
        genre, portee, debut, fin = "", "", 0, 0
        for c in champs[3:]:
            if c.startswith("scope:"):
                portee = c.split(":", 2)[2]
            elif c.startswith("line:"):
                debut = int(c[5:])
            elif c.startswith("end:"):
                fin = int(c[4:])
            elif ":" not in c:
                genre = c
        if genre == "function":
            fonctions[fichier].append((debut, fin))
        elif "__anon" in portee or re.search(re.escape(nom) + r"\s*<", champs[2]):
            # An anonymous namespace's type, or one specialisation of a template.
            continue
        else:
            types.append((portee + "::" + nom if portee else nom, fichier, debut))
    for nom, fichier, debut in types:
        # A class of a function's body is that function's own.
        if not any(d < debut <= f for d, f in fonctions[fichier]):
            yield nom, fichier


def main():
    par_nom = defaultdict(set)
    for nom, fichier in definitions(list(sources())):
        par_nom[nom].add(fichier)
    doubles = {n: f for n, f in par_nom.items() if len(f) > 1}
    for nom in sorted(doubles):
        print(nom + ": " + ", ".join(sorted(doubles[nom])))
    return 1 if doubles else 0


if __name__ == "__main__":
    sys.exit(main())
