"""The timetables of the selected teachers printed to PDF. On the teachers'
tab's timetable display, one teacher selected by a click, Ctrl+I: the
timetable print window offers "Sélection" with its count (1), which is
ticked; the PDF output chosen and the print button writes the file typed in
the file dialog. The PDF read back (pdftotext) names that teacher and no
other, under the establishment's name. Then twenty teachers selected (a click, a Shift+click): the PDF
names those twenty and no other, on at least twenty pages and at most twice
twenty times the one teacher's."""

import os
import re
import shutil
import subprocess
import time

import parcours

FICHE = "TFicheImpressionEmploi"
# The sample base's establishment, whose name the page headers carry (ticked
# by default).
ETABLISSEMENT = "Lycée des Exemples"


def texte_pdf(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, text=True,
                          check=True).stdout


def pages_pdf(pdf):
    info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def noms_dans(texte, professeurs):
    return sorted(n for n in professeurs if re.search(r"(?<!\w)%s(?!\w)" % re.escape(n), texte))


def selectionner(p, premiere, derniere=None):
    """A click on the first row's name, a Shift+click on the last one's;
    waits until the list shows that many rows selected."""
    liste = p.liste_affichee()
    p.cliquer(p.cellule(liste, "ColProfNom", ligne_donnee=str(premiere)))
    if derniere is not None:
        p.xdotool("keydown", "shift")
        try:
            p.cliquer(p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee=str(derniere)))
        finally:
            p.xdotool("keyup", "shift")
    nombre = 1 if derniere is None else derniere - premiere + 1

    def choisis():
        cellules = [e for e in p.liste_affichee().elements_de("cellule")
                    if e.selectionne and e.attributs.get("nom_colonne") == "ColProfNom"]
        return [e.texte for e in cellules] if len(cellules) == nombre else None
    return p.attendre(choisis, 20, "%d teachers are not selected" % nombre)


def imprimer_pdf(p, fiche, nombre, pdf, nom_capture):
    """Ctrl+I, "Sélection (n)" ticked, the PDF output, the print button and
    the file dialog; waits for the file, then closes the window."""
    p.etape = "print window " + nom_capture
    p.touche("ctrl+i")
    p.attendre_fenetre(classe=fiche, active=True)
    p.capture(nom_capture)
    # The choice names the selection's count beside it.
    p.fenetre(classe=fiche).un(texte=re.compile(r"^\(%d\)$" % nombre))
    texte = "Sélection"
    p.cliquer(p.fenetre(classe=fiche).un(texte=texte, classe="TQSSkinRadioButton"))
    p.attendre(lambda: p.fenetre(classe=fiche).un(texte=texte, classe="TQSSkinRadioButton").coche, 20,
               "a click on %r does not tick it" % texte)
    p.cliquer(p.fenetre(classe=fiche).un(texte="PDF", classe="TQSSkinRadioButton"))
    p.attendre(lambda: p.fenetre(classe=fiche).un(texte="PDF", classe="TQSSkinRadioButton").coche, 20,
               "the PDF output is not ticked")
    p.capture(nom_capture + "-pdf")
    p.cliquer(p.fenetre(classe=fiche).un(nom="ButtonImprimer"))
    p.choisir_fichier(pdf)
    p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 300, "no PDF written")
    if p.ecran().fenetre(classe=fiche):
        p.cliquer(p.fenetre(classe=fiche).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(classe=fiche)


def demarrer_sur_professeurs(p, affichage):
    """The PDF readers checked, the program started, the teachers' tab on
    that display; answers the base's teachers' names."""
    for outil in ("pdftotext", "pdfinfo"):
        if not shutil.which(outil):
            raise parcours.EchecParcours("%s is missing (scripts/setup.sh installs poppler-utils)" % outil)
    p.demarrer()
    professeurs = {r["nom"] for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]}
    p.ouvrir_onglet("PROFESSEURS")
    # The tab's display buttons follow the tab once it is shown: the strip
    # laid out for it (its places held still) before a click on one of them.
    def places():
        return [(e.genre, e.attributs.get("cle"), repr(e.rect)) for e in p.bande_onglets().elements_de()]

    def stable():
        avant = places()
        time.sleep(0.3)
        return avant == places() and affichage in [c for c, _ in p.affichages()]
    p.attendre(stable, 30, "the teachers' tab offers no display %r" % affichage)
    p.ouvrir_affichage(affichage)
    return professeurs


def parcours_impression_selection():
    with parcours.Parcours("impression_selection") as p:
        professeurs = demarrer_sur_professeurs(p, "GRILLEOWK")

        p.etape = "one teacher"
        un = selectionner(p, 1)
        p.capture("un")
        pdf_un = os.path.join(p.dossier, "un.pdf")
        imprimer_pdf(p, FICHE, 1, pdf_un, "impression-un")

        p.etape = "twenty teachers"
        vingt = selectionner(p, 1, 20)
        p.capture("vingt")
        pdf_vingt = os.path.join(p.dossier, "vingt.pdf")
        imprimer_pdf(p, FICHE, 20, pdf_vingt, "impression-vingt")
        p.quitter(reponse="Non")

        p.etape = "the PDFs"
        noms = noms_dans(texte_pdf(pdf_un), professeurs)
        if noms != sorted(set(un)):
            raise parcours.EchecParcours("the PDF of one teacher names %s, the selection is %s" % (noms, un))
        pages_un = pages_pdf(pdf_un)
        if ETABLISSEMENT not in texte_pdf(pdf_un):
            raise parcours.EchecParcours("the pages do not name the establishment %r" % ETABLISSEMENT)
        noms = noms_dans(texte_pdf(pdf_vingt), professeurs)
        if noms != sorted(set(vingt)):
            raise parcours.EchecParcours("the PDF of twenty teachers names %s, the selection is %s" % (noms, vingt))
        pages_vingt = pages_pdf(pdf_vingt)
        if not 20 <= pages_vingt <= 20 * max(pages_un, 1) * 2:
            raise parcours.EchecParcours("the PDF of twenty teachers has %d pages, one teacher's %d"
                                         % (pages_vingt, pages_un))
        p.noter("one teacher: %s on %d page(s); twenty: %d pages" % (un, pages_un, pages_vingt))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_selection)
