"""The weekly planning of one selected teacher printed to PDF. On the
teachers' tab's weekly planning display, one teacher selected by a click,
Ctrl+I: the weekly planning print window offers "Sélection" with its count
(1), which is ticked; the PDF output chosen and the print button writes the
file typed in the file dialog. The PDF read back (pdfinfo, pdftotext page by
page): every page names that teacher and no other, under a title naming
him, with his weeks as the table's lines ("07 sept. - 11 sept.")."""

import os
import re
import subprocess

import parcours
from parcours_impression_selection import demarrer_sur_professeurs, imprimer_pdf, noms_dans, pages_pdf, selectionner

FICHE = "TFicheImpressionPlanningSemaine"


def texte_page(pdf, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                          stdout=subprocess.PIPE, text=True, check=True).stdout


def parcours_impression_planning_semaine():
    with parcours.Parcours("impression_planning_semaine") as p:
        professeurs = demarrer_sur_professeurs(p, "PLANNINGHEBDO")
        # The list laid out again for this display: its first teacher named.
        p.attendre(lambda: p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1").texte, 30,
                   "the weekly planning's list shows no teacher")
        p.ecran_stable()

        p.etape = "one teacher"
        un = selectionner(p, 1)
        p.capture("un")
        pdf = os.path.join(p.dossier, "planning.pdf")
        imprimer_pdf(p, FICHE, 1, pdf, "impression-planning")
        p.capture("apres-impression")
        p.quitter(reponse="Non")

        p.etape = "the PDF"
        pages = pages_pdf(pdf)
        if pages < 1:
            raise parcours.EchecParcours("the PDF has no page")
        for page in range(1, pages + 1):
            texte = texte_page(pdf, page)
            noms = noms_dans(texte, professeurs)
            if noms != sorted(set(un)):
                raise parcours.EchecParcours("page %d of the weekly planning of %s names %s" % (page, un, noms))
            # The table's title names him and its lines are weeks ("07 sept. - 11 sept.").
            if not re.search(r"(?<!\w)%s - du " % re.escape(un[0]), texte):
                raise parcours.EchecParcours("page %d of the weekly planning has no title naming %s: %r"
                                             % (page, un[0], texte[:400]))
            if not re.search(r"\d{2} \S+ - \d{2} \S+", texte):
                raise parcours.EchecParcours("page %d of the weekly planning shows no week: %r" % (page, texte[:400]))
        p.noter("the weekly planning of %s on %d page(s)" % (un, pages))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_planning_semaine)
