"""A list print of the selection. On the teachers' list, two teachers
selected (a click, then a Ctrl+click); Fichier > Imprimer...: the print
window offers the selection, the extraction and all, "Sélection (2)" is
ticked by a click, the PDF output chosen and "Générer" writes the file
typed in the file dialog. The PDF read back (pdftotext) names those two
teachers and no other, on one page (pdfinfo)."""

import os
import re
import shutil
import subprocess

import parcours

FICHE = "TFicheImpEnseignantListe"


def parcours_liste_selection():
    with parcours.Parcours("liste_selection") as p:
        for outil in ("pdftotext", "pdfinfo"):
            if not shutil.which(outil):
                raise parcours.EchecParcours("%s is missing (scripts/setup.sh installs poppler-utils)" % outil)
        p.demarrer()
        pdf = os.path.join(p.dossier, "selection.pdf")
        p.ouvrir_onglet("PROFESSEURS")

        p.etape = "selection"
        liste = p.liste_affichee()
        premiere = p.cellule(liste, "ColProfNom", ligne_donnee="1")
        seconde = p.cellule(liste, "ColProfNom", ligne_donnee="2")
        choisis = [premiere.texte, seconde.texte]
        professeurs = {r["nom"] for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]}
        p.cliquer(premiere)
        p.xdotool("keydown", "ctrl")
        try:
            p.cliquer(seconde)
        finally:
            p.xdotool("keyup", "ctrl")
        p.attendre(lambda: len([e for e in p.liste_affichee().elements_de("cellule")
                                if e.selectionne and e.attributs.get("nom_colonne") == "ColProfNom"]) == 2, 20,
                   "two teachers are not selected")
        p.capture("selection")

        p.etape = "print window"
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=FICHE, active=True)
        p.capture("impression")
        selection = p.fenetre(classe=FICHE).un(texte="Sélection (2)", classe="TQSSkinRadioButton")
        p.cliquer(selection)
        p.attendre(lambda: p.fenetre(classe=FICHE).un(texte="Sélection (2)", classe="TQSSkinRadioButton").coche, 20,
                   "a click on 'Sélection (2)' does not tick it")
        p.cliquer(p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton"))
        p.attendre(lambda: p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton").coche, 20,
                   "the PDF output is not ticked")
        p.capture("pdf")
        p.cliquer(p.fenetre(classe=FICHE).un(texte="Générer", classe="TQSbsSkinButton"))
        p.choisir_fichier(pdf)
        p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 120, "no PDF written")
        if p.ecran().fenetre(classe=FICHE):
            p.cliquer(p.fenetre(classe=FICHE).un(texte="Fermer", classe="TQSbsSkinButton"))
            p.attendre_fermeture(classe=FICHE)
        p.quitter(reponse="Non")

        p.etape = "the PDF"
        texte = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, text=True,
                               check=True).stdout
        noms = sorted(n for n in professeurs if re.search(r"(?<!\w)%s(?!\w)" % re.escape(n), texte))
        if noms != sorted(set(choisis)):
            raise parcours.EchecParcours("the PDF names %s, the selection is %s" % (noms, choisis))
        info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, text=True, check=True).stdout
        pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
        if pages != 1:
            raise parcours.EchecParcours("the PDF of two teachers has %d pages" % pages)
        p.noter("the PDF names %s on %d page" % (noms, pages))


if __name__ == "__main__":
    parcours.lancer(parcours_liste_selection)
