"""After the journeys (the CTest fixture's clean-up): every line of
DefautsConnus.txt must still be met by some journey of this run, else the
fault it names is corrected and the line must go. Judged only when every
journey ran since the sample base was made (a journey run alone cannot
tell)."""

import glob
import os
import sys

import parcours


def main():
    dossier = os.environ.get("QUILLON_PARCOURS_RACINE", "")
    base = os.path.join(dossier, "base", "Exemple.SMP")
    if not os.path.exists(base):
        print("no sample base in %s: nothing to judge" % dossier)
        return 0
    depuis = os.path.getmtime(base)
    scripts = glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "parcours_*.py"))
    vus = set()
    for script in scripts:
        nom = os.path.basename(script)[len("parcours_"):-len(".py")]
        fichier = os.path.join(dossier, nom, "defauts_connus_vus.txt")
        if not os.path.exists(fichier) or os.path.getmtime(fichier) < depuis:
            print("the journey %s did not run since the sample base was made: the known faults are not judged" % nom)
            return 0
        with open(fichier, encoding="utf-8") as f:
            vus.update(l.rstrip("\n") for l in f if l.strip())
    perimes = [(m, q) for m, q in parcours.lire_defauts_connus() if m not in vus]
    for m, q in perimes:
        print("no journey meets this known fault any more (%s): %s" % (q, m), file=sys.stderr)
    if perimes:
        print("take these lines out of tests/app/parcours/DefautsConnus.txt", file=sys.stderr)
        return 1
    print("every known fault is still met by a journey")
    return 0


if __name__ == "__main__":
    sys.exit(main())
