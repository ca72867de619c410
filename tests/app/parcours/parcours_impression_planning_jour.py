"""The day-planning print window used whole, then printed to PDF. On the
teachers' day planning, one teacher selected by a click, Ctrl+I: the
planning print window opens with "Imprimante" ticked, its period's week
strip whole with its months' names, the printer's name, copies, paper
format and set-up button inside the output group. Each tab shown in turn
and, where it scrolls, scrolled down to its last control: every control
stands inside its box (the clipping check of verifications.py); the
layout tab's day boxes are named after the days. Then "Sélection (1)"
ticked, the PDF output, the print button and the file dialog, the window
opened again. The PDF read
back (pdftotext): it names that teacher and no other, under the
establishment's name, with the planning's days."""

import os
import re

import parcours
from parcours_impression_occupation import ouvrir_et_visiter, verifier_pdf
from parcours_impression_selection import imprimer_pdf, texte_pdf

FICHE = "TFicheImpressionPlanning"
JOURS = ("Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche")


def bande_des_mois(p):
    """The period's week strip: its month names whole inside the period's group."""
    f = p.fenetre(classe=FICHE)
    groupe = f.un(nom="GroupBoxParSemaine")
    zone = parcours.Rect(groupe.j["client"])
    mois = f.un(classe="TQSSkinMoisDomaine")
    if not zone.contient(mois.rect, 2):
        raise parcours.EchecParcours("the week strip's months %s lie outside the period's group %s" % (mois.rect, zone))
    noms = [t["texte"] for t in mois.textes if t.get("texte", "").strip()]
    dehors = [t["texte"] for t in mois.textes if not zone.contient(parcours.Rect(t["rect"]), 1)]
    if len(noms) < 10 or dehors:
        raise parcours.EchecParcours("the week strip shows the months %s (outside the group: %s)" % (noms, dehors))
    return noms


def cases_jours(p):
    """The layout tab's day boxes' captions, in their order."""
    f = p.fenetre(classe=FICHE)
    cases = [f.un(nom="CheckBoxPlageJour%d" % i, affiche=False) for i in range(7)]
    return [c.texte for c in cases]


def parcours_impression_planning_jour():
    with parcours.Parcours("impression_planning_jour") as p:
        def verifier():
            p.noter("the week strip names the months %s" % bande_des_mois(p))
            jours = cases_jours(p)
            if sorted(jours) != sorted(JOURS):
                raise parcours.EchecParcours("the day boxes read %s" % jours)
            p.noter("day boxes %s" % jours)
        professeurs, un = ouvrir_et_visiter(p, "PLANNINGJOUR", FICHE, "planning", verifier)
        pdf = os.path.join(p.dossier, "planning.pdf")
        imprimer_pdf(p, FICHE, 1, pdf, "planning-pdf")
        p.quitter(reponse="Non")

        p.etape = "the PDF"
        pages = verifier_pdf(pdf, professeurs, un)
        if not re.search(r"(?i)\blun\w*\b", texte_pdf(pdf)):
            raise parcours.EchecParcours("the planning names no Monday: %r" % texte_pdf(pdf)[:400])
        p.noter("the day planning of %s on %d page(s)" % (un, pages))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_planning_jour)
