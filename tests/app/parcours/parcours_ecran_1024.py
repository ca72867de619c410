"""The program on a screen of 1024 x 768, the least it needs; every
screenshot checked (no control cut or covered, every window whole on the
screen). A course chosen in the course list: the grids beside the list keep
their five days readable and the card lies beside them. Then a course made
in the course creation dialog (Ctrl+N) through its pick lists: a subject
under a heading row of initials (coloured, opened by a click), two teachers
picked together (a click, a Ctrl+click, "Valider"), a class. While a pick
list is open the dialog still shows what was chosen; the teachers' list is
drawn whole, and the classes' list, made after the teachers' in the same
window, shows its own rows and its "Valider" and "Fermer" buttons. The base
saved and read back: one course more, with that subject, both teachers
and the class."""

import re

import parcours
import verifications
from parcours_creation_cours import TITRE, liste_de_rubrique, lignes_de

# The least width a day of the grids keeps to be read.
LARGEUR_JOUR = 60


def encre(image, rect, texte, actif=True):
    """Whether the screenshot shows a text drawn at rect (its ink, two
    columns a character at least; greyed when not `actif`)."""
    mesure = verifications.colonnes_de_texte(image, rect, verifications.CONTRASTE_ACTIF if actif
                                             else verifications.CONTRASTE_INACTIF)
    return mesure is not None and mesure[1] >= min(2 * len(texte.strip()), 20)


def exiger_dessine(p, image, controle, texte, quoi):
    textes = [t for t in controle.textes if t["texte"].strip() == texte.strip()]
    if not textes or not encre(image, parcours.Rect(textes[0]["rect"]), texte):
        raise parcours.EchecParcours("%s: %r is not shown on the screen (%s)" % (quoi, texte, textes))


def grilles_lisibles(p):
    p.etape = "the grids beside the list"
    liste = p.liste_affichee()
    p.cliquer(p.cellule(liste, "ColCoursDuree", ligne_donnee="2"))
    fiche = p.attendre_fenetre(classe="TFicheCours", delai=30)
    p.eloigner_souris()
    p.capture("grilles")
    principale = p.fenetre_principale()
    cadre = principale.un(classe="TFicheAffichageGrilleZoom")
    grille = cadre.un(classe="TGrilleZoom")
    jour = (grille.rect_visible.l - 50) // 5
    if jour < LARGEUR_JOUR:
        raise parcours.EchecParcours("the grids beside the list %s leave %d pixels a day" % (grille.rect_visible, jour))
    fiche = p.fenetre(classe="TFicheCours")
    if not fiche.rect.inter(cadre.rect_visible).vide():
        raise parcours.EchecParcours("the card %s covers the grids %s" % (fiche.rect, cadre.rect_visible))
    p.noter("the grids %s, %d pixels a day; the card %s" % (grille.rect_visible, jour, fiche.rect))


def ouvrir_liste(p, rubrique, titre):
    plus = [e for e in liste_de_rubrique(p, rubrique).elements_de("cellule") if e.texte.strip() == "+"]
    if not plus:
        raise parcours.EchecParcours("the list %r has no row to add from" % rubrique)
    p.double_cliquer(plus[0])
    return p.attendre_fenetre(titre=titre, delai=30, active=True)


def matiere_sous_rubrique(p, matieres):
    p.etape = "a subject under a heading"
    choix = ouvrir_liste(p, "Matière", "Matières")
    image = p.capture("matieres")
    rubriques = [e for e in choix.controle.elements_de("cellule") if e.texte.strip().startswith("Initiale ")]
    if not rubriques:
        raise parcours.EchecParcours("the subjects' pick list shows no heading row")
    # A heading row stands out from the rows it holds: its own colour.
    r = rubriques[0].rect
    fond_rubrique = image.getpixel((r.x + r.l - 10, r.y + r.h // 2))
    p.cliquer(rubriques[0])
    p.attendre(lambda: lignes_de(p.fenetre(titre="Matières"), matieres), 10, "a click leaves the heading closed")
    choix = p.fenetre(titre="Matières")
    image = p.capture("rubrique-ouverte")
    ligne = lignes_de(choix, matieres)[0]
    fond_ligne = image.getpixel((ligne.rect.x + ligne.rect.l - 10, ligne.rect.y + ligne.rect.h // 2))
    if fond_rubrique == fond_ligne:
        raise parcours.EchecParcours("the heading row and the subject's row have the same background %s" % (fond_ligne,))
    texte = ligne.texte.strip()
    p.double_cliquer(ligne)
    p.attendre_fermeture(titre="Matières", delai=30)
    p.attendre(lambda: any(texte in e.texte for e in liste_de_rubrique(p, "Matière").elements_de("cellule")), 30,
               "the subject %r is not shown once picked" % texte)
    return texte


def deux_enseignants(p, professeurs, matiere):
    p.etape = "two teachers"
    choix = ouvrir_liste(p, "Enseignants", "Enseignants")
    image = p.capture("enseignants")
    # The dialog still shows the subject chosen while the list is open.
    exiger_dessine(p, image, liste_de_rubrique(p, "Matière"), matiere, "the creation dialog under the teachers' list")
    lignes = lignes_de(choix, professeurs)
    if len(lignes) < 2:
        raise parcours.EchecParcours("the teachers' list shows %d teachers" % len(lignes))
    liste = choix.un(classe="TOWKStringList")
    # Every row the list shows is drawn, the last one too.
    derniere = max((e for e in lignes if liste.rect_visible.contient(e.rect)), key=lambda e: e.rect.y)
    exiger_dessine(p, image, liste, derniere.texte, "the teachers' list, its last row shown")
    noms = [lignes[0].texte.strip(), lignes[1].texte.strip()]
    p.cliquer(lignes[0])
    p.xdotool("keydown", "ctrl")
    try:
        p.cliquer(lignes[1])
    finally:
        p.xdotool("keyup", "ctrl")
    valider = p.attendre(lambda: next((b for b in p.fenetre(titre="Enseignants").trouver(texte="Valider")
                                       if b.actif), None), 20, "'Valider' stays disabled with two teachers selected")
    p.capture("deux-enseignants")
    p.cliquer(valider)
    p.attendre_fermeture(titre="Enseignants", delai=30)
    for nom in noms:
        p.attendre(lambda: any(nom in e.texte for e in liste_de_rubrique(p, "Enseignants").elements_de("cellule")),
                   30, "the teacher %r is not shown once picked" % nom)
    return noms


def une_classe(p, classes, professeurs):
    p.etape = "a class"
    choix = ouvrir_liste(p, "Classes", "Classes")
    image = p.capture("classes")
    exiger_dessine(p, image, liste_de_rubrique(p, "Enseignants"), professeurs[0],
                   "the creation dialog under the classes' list")
    choix = p.fenetre(titre="Classes")
    for bouton in ("Valider", "Fermer"):
        b = choix.un(texte=bouton)
        if b.rect.vide() or not encre(image, b.rect, bouton, b.actif):
            raise parcours.EchecParcours("the classes' list does not show its button %r (%s)" % (bouton, b.rect))
    # Only classes in the list: none of the teachers' rows drawn before.
    liste = choix.un(classe="TOWKStringList")
    etrangers = [t["texte"] for t in liste.textes if any(t["texte"].strip().startswith(n) for n in professeurs)]
    if etrangers:
        raise parcours.EchecParcours("the classes' list shows the teachers' rows %s" % etrangers)
    lignes = lignes_de(choix, classes)
    if not lignes:
        raise parcours.EchecParcours("the classes' list shows no class of the base")
    texte = lignes[0].texte.strip()
    p.double_cliquer(lignes[0])
    p.attendre_fermeture(titre="Classes", delai=30)
    p.attendre(lambda: any(texte in e.texte for e in liste_de_rubrique(p, "Classes").elements_de("cellule")), 30,
               "the class %r is not shown once picked" % texte)
    return texte


def parcours_ecran_1024():
    with parcours.Parcours("ecran_1024", ecran=(1024, 768)) as p:
        p.demarrer()
        base = p.base_initiale
        avant = {c["numero"] for c in base["cours"]}
        grilles_lisibles(p)
        p.etape = "creation dialog"
        p.touche("ctrl+n")
        p.attendre_fenetre(titre=TITRE, delai=60, active=True)
        p.capture("creation")
        matiere = matiere_sous_rubrique(p, [m["nom"] for m in base["matieres"] if m["nom"]])
        professeurs = deux_enseignants(p, [r["nom"] for r in base["ressources"]["professeurs"] if r["nom"]], matiere)
        classe = une_classe(p, [r["nom"] for r in base["ressources"]["classes"] if r["nom"]], professeurs)
        p.etape = "create"
        creer = p.attendre(lambda: next((b for b in p.fenetre(titre=TITRE).trouver(classe="TQSbsSkinButton",
                                                                                  texte="Créer") if b.actif), None),
                           30, "'Créer' stays disabled")
        p.cliquer(creer)
        p.attendre_fermeture(titre=TITRE, delai=60)
        p.capture("cours-cree")
        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        nouveaux = [c for c in p.lire_base()["cours"] if c["numero"] not in avant]
        if len(nouveaux) != 1:
            raise parcours.EchecParcours("%d new courses in the saved base, not one" % len(nouveaux))
        c = nouveaux[0]
        r = c["ressources"]
        faits = sorted(r.get("professeurs", []))
        if not matiere.startswith(c["nom_matiere"] or "?") or r.get("classes") != [classe] or len(faits) != 2 or \
                not all(any(n.startswith(f) for n in professeurs) for f in faits):
            raise parcours.EchecParcours("the new course is not the one made (%s, %s, %s): %s"
                                         % (matiere, professeurs, classe, c))
        p.noter("course %d made: %s, %s, %s" % (c["numero"], c["nom_matiere"], faits, r["classes"]))


if __name__ == "__main__":
    parcours.lancer(parcours_ecran_1024)
