"""What a teacher's printed timetable shows in its courses, and the wheel
that reaches the option which adds the TD groups. On the teachers'
timetable display, the first teacher selected, Ctrl+I, the PDF output: the
default content (subject, classes, rooms) names the classes of his whole
class courses and not the TD groups of his half-group courses. Printed
again from the "Contenu" tab: the list of what the courses show holds more
rows than it shows; the wheel over it scrolls it until "TD" is in view (a
scroll bar that moves), a click ticks it, and the PDF then names the TD
group of every one of his half-group courses."""

import os
import re
import shutil
import subprocess

import parcours

FICHE = "TFicheImpressionEmploi"
ARBRE = "TQSSkinTreeControlFixe"


def texte_pdf(pdf):
    texte = subprocess.run(["pdftotext", pdf, "-"], stdout=subprocess.PIPE, text=True, check=True).stdout
    return " ".join(texte.split())


def nomme(texte, nom):
    return re.search(r"(?<!\w)%s(?!\w)" % re.escape(nom), texte) is not None


def imprimer_pdf(p, pdf, avant=None):
    """Ctrl+I on the timetable, the PDF output, what `avant` does in the
    print window, then the print button and the file dialog."""
    p.touche("ctrl+i")
    p.attendre_fenetre(classe=FICHE, active=True)
    p.cliquer(p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton"))
    p.attendre(lambda: p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton").coche, 20,
               "the PDF output is not ticked")
    if avant:
        avant()
    p.cliquer(p.fenetre(classe=FICHE).un(nom="ButtonImprimer"))
    p.choisir_fichier(pdf)
    p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 300, "no PDF written")
    if p.ecran().fenetre(classe=FICHE):
        p.cliquer(p.fenetre(classe=FICHE).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(classe=FICHE)
    return texte_pdf(pdf)


def arbre(p):
    return p.fenetre(classe=FICHE).un(classe=ARBRE)


def en_vue(p):
    """The rows of the content list that its parents let show, whole."""
    a = arbre(p)
    return [e for e in a.elements_de("noeud") if a.rect_visible.contient(e.rect)]


def noeud(p, texte):
    for e in en_vue(p):
        if e.texte == texte:
            return e
    return None


def vue(p):
    return [(e.texte, e.rect.y) for e in en_vue(p)]


def cocher_td(p):
    p.etape = "content tab"
    p.cliquer_page(FICHE, "Contenu")
    p.attendre(lambda: p.fenetre(classe=FICHE).trouver(classe=ARBRE), 20, "the 'Contenu' tab shows no content list")
    p.capture("contenu")
    vus = vue(p)
    p.noter("rows in view: %s" % [t for t, _ in vus])
    if noeud(p, "TD"):
        raise parcours.EchecParcours("'TD' is in view without scrolling (%s): the list is no longer cut" % vus)

    p.etape = "the wheel"
    for _ in range(12):
        if noeud(p, "TD"):
            break
        # The pointer on the list's first row in view, a notch down.
        p.deplacer(en_vue(p)[0])
        p.xdotool("click", "5")
        p.attendre(lambda: vue(p) != vus, 10, "the wheel does not scroll the content list (rows in view %s)" % vus)
        vus = vue(p)
    td = noeud(p, "TD")
    if td is None:
        raise parcours.EchecParcours("the wheel did not bring 'TD' into view: %s" % vus)
    p.capture("molette")
    if td.selectionne:
        raise parcours.EchecParcours("'TD' is ticked by default")

    p.etape = "TD ticked"
    # The row starts with its tick box.
    p.cliquer((td.rect.x + 6, td.rect.centre[1]))
    p.attendre(lambda: noeud(p, "TD") is not None and noeud(p, "TD").selectionne, 20, "a click does not tick 'TD'")
    p.capture("td")


def parcours_impression_contenu():
    with parcours.Parcours("impression_contenu") as p:
        if not shutil.which("pdftotext"):
            raise parcours.EchecParcours("pdftotext is missing (scripts/setup.sh installs poppler-utils)")
        p.demarrer()
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        premier = p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1")
        nom = premier.texte
        p.cliquer(premier)
        sien = [c for c in p.base_initiale["cours"] if nom in c["ressources"].get("professeurs", [])]
        parties = sorted({n for c in sien for n in c["ressources"].get("parties_td", [])})
        classes = sorted({n for c in sien for n in c["ressources"].get("classes", [])})
        if not parties or not classes:
            raise parcours.EchecParcours("%s has no half-group course or no class course: %s" % (nom, sien[:3]))

        p.etape = "default content"
        defaut = imprimer_pdf(p, os.path.join(p.dossier, "defaut.pdf"))
        manquantes = [c for c in classes if not nomme(defaut, c)]
        if manquantes:
            raise parcours.EchecParcours("the default print leaves out the classes %s" % manquantes)
        presentes = [t for t in parties if nomme(defaut, t)]
        if presentes:
            raise parcours.EchecParcours("the default print names the TD groups %s" % presentes)

        avec = imprimer_pdf(p, os.path.join(p.dossier, "td.pdf"), lambda: cocher_td(p))
        manquantes = [t for t in parties if not nomme(avec, t)]
        if manquantes:
            raise parcours.EchecParcours("with 'TD' ticked the print leaves out the groups %s" % manquantes)
        p.quitter(reponse="Non")
        p.noter("%s: by default the classes %s; with TD the groups %s too" % (nom, classes, parties))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_contenu)
