#!/usr/bin/env python3
"""Lists the functions of the product code longer than a given number of lines.

A function is a definition that opens at the start of a line (the code is
formatted with namespaces not indented) and closes at the first later line
holding only "}" at the start; its length counts the lines from its signature
to its closing brace. Methods defined inside a class body are not counted.

  scripts/fonctions_longues.py            # over 150 lines, product folders
  scripts/fonctions_longues.py 100 print  # over 100 lines, under print/
"""
import os
import re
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
        if ligne and not ligne[0].isspace() and ligne.rstrip().endswith("{") and not NON_FONCTION.match(ligne) \
                and "(" in "".join(lignes[max(0, i - 3):i + 1]) and not ligne.rstrip().endswith("= {") \
                and not ligne.rstrip().endswith("[] {"):
            debut = i
            # The signature may begin on earlier lines (a wrapped parameter list).
            while debut > 0 and lignes[debut - 1].strip() and not lignes[debut - 1].rstrip().endswith((";", "}", "{")) \
                    and not lignes[debut - 1].lstrip().startswith(("//", "#")):
                debut -= 1
            fin = i + 1
            while fin < len(lignes) and not lignes[fin].startswith("}"):
                fin += 1
            nom = re.search(r"([~\w:]+(?:operator\S*)?)\s*\(", " ".join(l.strip() for l in lignes[debut:i + 1]))
            yield (nom.group(1) if nom else lignes[debut].strip()), debut + 1, fin - debut + 1
            i = fin + 1
        else:
            i += 1


def main():
    seuil = int(sys.argv[1]) if len(sys.argv) > 1 else 150
    dossiers = sys.argv[2:] or DOSSIERS
    racine = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    trouvees = []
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
