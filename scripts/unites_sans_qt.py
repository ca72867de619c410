#!/usr/bin/env python3
"""Lists the units of the Qt libraries that do not need Qt to build.

A Qt library is a row of docs/ARCHITECTURE.md's table whose Qt column says
"yes" (every folder the row names) or "split" (its folders named "ecrans").
A unit of such a library is one of its .cpp files (the files under its
folder, but those of a sub-folder with a CMakeLists.txt of its own, or of a
gallery/ sub-folder). A unit is Qt-free when its include closure (its
quoted includes, followed through the tree's headers) reaches no Qt header
(<Q...>, <Qt...>, <q...h>) and no header of platform/qt/: it would compile
with Qt's include paths removed. Such a unit sits in a Qt library for
another reason (a call into a widget library's header that is itself
Qt-free, or only its neighbours), which its header's opening comment says.

  scripts/unites_sans_qt.py            # the Qt-free units, by library, and their count
  scripts/unites_sans_qt.py --compte   # the count alone
  scripts/unites_sans_qt.py --qt FILE  # why FILE needs Qt (the include chain that reaches it)
"""
import os
import re
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUSION = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_SYSTEME = re.compile(r"^(Q[A-Za-z]|Qt)|^q[a-z0-9_]+\.h$")


def bibliotheques_qt():
    """The folders of the Qt libraries, read from the map's table."""
    dossiers = []
    with open(os.path.join(RACINE, "docs", "ARCHITECTURE.md"), encoding="utf-8") as f:
        for ligne in f:
            if not ligne.startswith("| `"):
                continue
            cellules = [c.strip() for c in ligne.strip().strip("|").split("|")]
            qt = cellules[-1]
            noms = [n.rstrip("/") for n in re.findall(r"`([^`]+/)`", cellules[0])]
            if qt == "yes":
                dossiers += noms
            elif qt == "split":
                dossiers += [n for n in noms if n.endswith("ecrans")]
    return dossiers


def dossier_bibliotheque(chemin):
    """The folder of the library a file belongs to: its nearest folder with a CMakeLists.txt."""
    d = os.path.dirname(chemin)
    while d and not os.path.exists(os.path.join(RACINE, d, "CMakeLists.txt")):
        d = os.path.dirname(d)
    return d


def inclusions(chemin, cache={}):
    """The includes of a file: (Qt system headers, files of the tree)."""
    if chemin not in cache:
        systeme, locales = [], []
        with open(os.path.join(RACINE, chemin), encoding="latin-1") as f:
            for ligne in f:
                m = INCLUSION.match(ligne)
                if not m:
                    continue
                genre, nom = m.groups()
                if genre == "<":
                    if QT_SYSTEME.search(nom):
                        systeme.append(nom)
                    continue
                # Tests include their own helpers from tests/ (the tests' include path).
                candidats = [nom, os.path.normpath(os.path.join(os.path.dirname(chemin), nom))]
                if chemin.startswith("tests/"):
                    candidats.append(os.path.join("tests", nom))
                for candidat in candidats:
                    if os.path.isfile(os.path.join(RACINE, candidat)):
                        locales.append(candidat)
                        break
        cache[chemin] = (systeme, locales)
    return cache[chemin]


def chaine_qt(unite):
    """The include chain from the unit to a Qt header or a header of platform/qt/, else None."""
    vus = {unite: None}
    file = [unite]
    while file:
        courant = file.pop(0)
        systeme, locales = inclusions(courant)
        trouve = None
        if systeme:
            trouve = "<" + systeme[0] + ">"
        else:
            for l in locales:
                if l.startswith("platform/qt/"):
                    trouve = l
                    break
        if trouve:
            chaine = [trouve]
            while courant:
                chaine.append(courant)
                courant = vus[courant]
            return list(reversed(chaine))
        for l in locales:
            if l not in vus:
                vus[l] = courant
                file.append(l)
    return None


def unites(dossier):
    for base, sous, fichiers in os.walk(os.path.join(RACINE, dossier)):
        rel = os.path.relpath(base, RACINE)
        if "gallery" in rel.split(os.sep) or dossier_bibliotheque(os.path.join(rel, "x")) != dossier:
            continue
        for nom in sorted(fichiers):
            if nom.endswith(".cpp"):
                yield os.path.join(rel, nom)


def main():
    args = sys.argv[1:]
    if args[:1] == ["--qt"]:
        for f in args[1:]:
            chaine = chaine_qt(os.path.relpath(os.path.abspath(f), RACINE))
            print(f + ": " + (" -> ".join(chaine) if chaine else "Qt-free"))
        return
    trouvees = []
    for dossier in bibliotheques_qt():
        for u in unites(dossier):
            if chaine_qt(u) is None:
                trouvees.append((dossier, u))
    if "--compte" not in args:
        lignes = 0
        for dossier, u in trouvees:
            with open(os.path.join(RACINE, u), encoding="latin-1") as f:
                n = sum(1 for _ in f)
            lignes += n
            print(f"{dossier:24s} {u} ({n} lines)")
        print(f"{len(trouvees)} Qt-free units in Qt libraries ({lignes} lines)")
    else:
        print(len(trouvees))


if __name__ == "__main__":
    main()
