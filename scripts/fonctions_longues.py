#!/usr/bin/env python3
"""Lists the functions of the product code longer than a given number of lines.

A function is a definition whose signature opens at the start of a line (the
code is formatted with namespaces not indented), whose opening brace ends that
line or a later line of its wrapped parameter list, and which closes at the
first later line holding "}" at the start; its length counts the lines from
its signature to its closing brace, as ctags counts them. Methods defined
inside a class body are not counted. Where Universal Ctags is installed, its
own list of functions is read instead (methods in class bodies and lambdas
included).

  scripts/fonctions_longues.py            # over 150 lines, product folders
  scripts/fonctions_longues.py 100 print  # over 100 lines, under print/
"""
import os
import re
import shutil
import subprocess
import sys

DOSSIERS = ["app", "application", "containers", "data", "database", "display", "exchange", "framework", "grid",
            "mail", "netlib", "placement", "platform", "print", "screens", "ui", "viewmodel", "web"]
NON_FONCTION = re.compile(r"^(namespace|class|struct|union|enum|extern|template\s*<[^>]*>\s*(class|struct)|#|//)")


def fonctions(chemin):
    with open(chemin, encoding="latin-1") as f:
        lignes = f.read().split("\n")
    i = 0
    while i < len(lignes):
        ligne = lignes[i]
        # A signature starts at the start of a line; its opening brace ends
        # that line or a later one of its wrapped parameter list.
        if ligne and not ligne[0].isspace() and not NON_FONCTION.match(ligne) and "(" in ligne:
            debut, accolade = i, i
            while accolade < len(lignes) and not lignes[accolade].rstrip().endswith("{") \
                    and not lignes[accolade].rstrip().endswith((";", "}")) and accolade - debut < 8:
                accolade += 1
            if accolade >= len(lignes) or not lignes[accolade].rstrip().endswith("{") \
                    or lignes[accolade].rstrip().endswith(("= {", "[] {")):
                i += 1
                continue
            fin = accolade + 1
            while fin < len(lignes) and not lignes[fin].startswith("}"):
                fin += 1
            nom = re.search(r"([~\w:]+(?:operator\S*)?)\s*\(", " ".join(l.strip() for l in lignes[debut:accolade + 1]))
            yield (nom.group(1) if nom else lignes[debut].strip()), debut + 1, fin - debut + 1
            i = fin + 1
        else:
            i += 1


def fonctions_ctags(racine, dossiers):
    """(path, name, first line, length) of every function Universal Ctags
    finds under the folders, methods in class bodies and lambdas included;
    None where it is not installed."""
    ctags = shutil.which("ctags")
    if not ctags or "Universal Ctags" not in subprocess.run([ctags, "--version"], capture_output=True,
                                                            text=True).stdout:
        return None
    sortie = subprocess.run([ctags, "-R", "--languages=C++", "--kinds-C++=f", "--fields=+ne", "-x",
                             "--_xformat=%F\t%n\t%e\t%N"] + dossiers, cwd=racine, capture_output=True,
                            text=True, errors="replace").stdout
    for ligne in sortie.splitlines():
        chemin, debut, fin, nom = ligne.split("\t", 3)
        if chemin.endswith(".cpp") and fin:
            yield chemin, nom, int(debut), int(fin) - int(debut) + 1


def main():
    seuil = int(sys.argv[1]) if len(sys.argv) > 1 else 150
    dossiers = sys.argv[2:] or DOSSIERS
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    trouvees = []
    par_ctags = fonctions_ctags(racine, dossiers)
    if par_ctags is not None:
        trouvees = [(n, c, l, f) for c, f, l, n in par_ctags if n > seuil]
        dossiers = []
    for d in dossiers:
        for base, _, fichiers in os.walk(os.path.join(racine, d)):
            for nom in fichiers:
                if nom.endswith(".cpp"):
                    chemin = os.path.join(base, nom)
                    for fonction, ligne, longueur in fonctions(chemin):
                        if longueur > seuil:
                            trouvees.append((longueur, os.path.relpath(chemin, racine), ligne, fonction))
    for longueur, chemin, ligne, fonction in sorted(trouvees, reverse=True):
        print(f"{longueur:5d}  {chemin}:{ligne}  {fonction}")
    print(f"{len(trouvees)} functions over {seuil} lines")


if __name__ == "__main__":
    main()
