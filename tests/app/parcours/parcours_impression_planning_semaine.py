"""The weekly planning of one selected teacher shown, then printed to PDF.
On the teachers' tab's weekly planning display, one teacher selected by a
click: the display's title names him ("<name> - planning semaine par
semaine") and its grid is shown with course blocks, on his lines only.
Ctrl+I: the weekly planning print window offers "Sélection" with its count
(1), which is ticked; the PDF output chosen and the print button writes the
file typed in the file dialog. Another teacher selected then: the title and
the blocks follow him. The PDF read back (pdfinfo, pdftotext page by page):
every page names the first teacher and no other, under a title naming him,
with his weeks as the table's lines ("07 sept. - 11 sept.")."""

import os
import re
import subprocess

import parcours
from parcours_impression_selection import demarrer_sur_professeurs, imprimer_pdf, noms_dans, pages_pdf, selectionner

FICHE = "TFicheImpressionPlanningSemaine"
CADRE = "TFicheAffichagePlanningHebdomadaire"
MOT = "planning semaine par semaine"


def texte_page(pdf, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                          stdout=subprocess.PIPE, text=True, check=True).stdout


def planning_montre(p, nom, numero):
    """Waits until the weekly planning display shows that resource: its
    title names it before the planning's word, its grid is shown and draws
    course blocks, all of them on that resource's lines. Answers the title
    and the number of blocks."""
    def montre():
        cadre = p.fenetre_principale().un(classe=CADRE)
        titres = [c.texte for c in cadre.trouver(classe="TQSSkinPanelTitre")]
        grilles = cadre.trouver(classe="TGrilleZoom")
        blocs = cadre.elements_de("bloc")
        if not titres or not re.search(r"(?<!\w)%s(?!\w).* - %s$" % (re.escape(nom), MOT), titres[0]):
            return None
        if not grilles or not blocs or any(b.attributs.get("ressource") != str(numero) for b in blocs):
            return None
        return titres[0], len(blocs)

    def etat():
        cadre = p.fenetre_principale().un(classe=CADRE)
        return "title %r, grid shown %s, blocks of %s" % (
            [c.texte for c in cadre.trouver(classe="TQSSkinPanelTitre")], bool(cadre.trouver(classe="TGrilleZoom")),
            sorted({b.attributs.get("ressource") for b in cadre.elements_de("bloc")}))
    try:
        return p.attendre(montre, 30, "the weekly planning does not show %s (%d)" % (nom, numero))
    except parcours.EchecParcours as e:
        raise parcours.EchecParcours("%s: %s" % (e, etat()))


def parcours_impression_planning_semaine():
    with parcours.Parcours("impression_planning_semaine") as p:
        professeurs = demarrer_sur_professeurs(p, "PLANNINGHEBDO")
        # The list laid out again for this display: its first teacher named.
        p.attendre(lambda: p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1").texte, 30,
                   "the weekly planning's list shows no teacher")
        p.ecran_stable()

        p.etape = "one teacher"
        un = selectionner(p, 1)
        numeros = {r["nom"]: r["numero"] for r in p.base_initiale["ressources"]["professeurs"]}
        titre, blocs = planning_montre(p, un[0], numeros[un[0]])
        p.noter("the weekly planning of %s: %r, %d blocks" % (un[0], titre, blocs))
        p.capture("un")
        pdf = os.path.join(p.dossier, "planning.pdf")
        imprimer_pdf(p, FICHE, 1, pdf, "impression-planning")
        p.capture("apres-impression")

        p.etape = "another teacher"
        deux = selectionner(p, 2)
        titre, blocs = planning_montre(p, deux[0], numeros[deux[0]])
        if un[0] in titre:
            raise parcours.EchecParcours("the title still names %s: %r" % (un[0], titre))
        p.noter("the weekly planning of %s: %r, %d blocks" % (deux[0], titre, blocs))
        p.capture("deux")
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
