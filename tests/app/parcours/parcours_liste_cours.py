"""The course list as the user first sees it, right after the login and
before any click: the courses' tab shows the course list beside the
timetable. The list is drawn whole: in the screenshot each course row in
view shows its subject, and its teachers, classes and rooms when the
course has some (read from the base), over the list's whole visible area;
the titles of the teacher, class and room columns lie inside the list's
visible rectangle, with no sideways scroll. Then Fichier > Quitter."""

import parcours
from verifications import CONTRASTE_ACTIF, colonnes_de_texte

CADRE = "TFicheListeCours2"
# The columns that must be seen at once, with the kind of resource of the
# base each one shows (None: the subject, which every course has).
COLONNES = (("ColCoursMatiere", None), ("ColCoursProf", "professeurs"), ("ColCoursClasse", "classes"),
            ("ColCoursSalle", "salles"))
# A cell's text shows when this many pixel columns of ink contrast with
# its background (about one character).
ENCRE_MINIMALE = 3


def titres(liste):
    """The title cells in view, by column name."""
    return {e.attributs.get("nom_colonne"): e for e in liste.elements_de("cellule", titre="1")}


def titres_dans_la_liste(liste, titres):
    """Each of COLONNES has its title cell whole inside the list's visible
    rectangle."""
    visible = liste.rect_visible
    for nom, _ in COLONNES:
        titre = titres.get(nom)
        if titre is None:
            raise parcours.EchecParcours("the title of the column %s is not in view in the course list %s; the "
                                         "titles in view: %s" % (nom, visible, sorted(t for t in titres if t)))
        if titre.rect.vide() or not visible.contient(titre.rect):
            raise parcours.EchecParcours("the title of the column %s %s lies outside the course list's visible "
                                         "rectangle %s" % (nom, titre.rect, visible))


def liste_dessinee(p, image, liste, titres):
    """Every course row in view shows ink in the subject cell, and in the
    teacher, class and room cells when the base gives the course such
    resources; the rows in view reach the bottom of the list."""
    cours = {c["numero"]: c for c in p.base_initiale["cours"]}
    lignes = p.fenetre_principale().un(classe=CADRE).elements_de("ligne")
    if not lignes:
        raise parcours.EchecParcours("the course list shows no row")
    visible = liste.rect_visible
    dernier_bas = max(l.rect.bas for l in lignes)
    hauteur = max(l.rect.h for l in lignes)
    if visible.bas - dernier_bas > 2 * hauteur:
        raise parcours.EchecParcours("the rows in view stop at y=%d, the list %s goes on below"
                                     % (dernier_bas, visible))
    manques, vues = [], 0
    for ligne in lignes:
        numero = int(ligne.attributs["element"])
        c = cours.get(numero)
        if c is None:
            continue
        for nom, genre in COLONNES:
            if genre is not None and not c["ressources"].get(genre):
                continue
            titre = titres.get(nom)
            if titre is None:
                continue
            cellule = parcours.Rect((titre.rect.x + 2, ligne.rect.y + 2, titre.rect.l - 4, ligne.rect.h - 4))
            cellule = cellule.inter(visible)
            if cellule.vide():
                continue
            mesure = colonnes_de_texte(image, cellule, CONTRASTE_ACTIF)
            vues += 1
            if mesure is None or mesure[1] < ENCRE_MINIMALE:
                manques.append("%s of course %d at %s" % (nom, numero, cellule))
    p.noter("%d cells of %d rows looked at, %d blank" % (vues, len(lignes), len(manques)))
    if not vues:
        raise parcours.EchecParcours("no cell of the course list could be looked at")
    if manques:
        raise parcours.EchecParcours("%d cells of the course list show no text in the screenshot: %s"
                                     % (len(manques), "; ".join(manques[:8])))


def parcours_liste_cours():
    with parcours.Parcours("liste_cours") as p:
        p.demarrer()
        p.etape = "the course list at start"
        p.attendre(lambda: p.fenetre_principale().trouver(classe=CADRE), 60, "the course list is not shown")
        p.attendre(lambda: p.fenetre_principale().un(classe=CADRE).elements_de("ligne"), 60,
                   "the course list shows no row")
        image = p.capture("liste-au-depart")
        liste = p.liste_affichee(CADRE)
        p.noter("course list %s, visible %s" % (liste.rect, liste.rect_visible))
        en_vue = titres(liste)
        # The cells drawn, then the columns in view: a list drawn in part
        # is told first.
        liste_dessinee(p, image, liste, en_vue)
        titres_dans_la_liste(liste, en_vue)
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_liste_cours)
