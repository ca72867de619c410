"""The keyboard as the user gave it: right after the login, with no click,
Ctrl+Q asks whether to quit (answered Non). A click on a row of the course
list selects that course and shows the course card, which does not take
the keyboard: Down, Up, End, Home, Page Down and Page Up then walk the
list, the card following the current course. After a visit to the
teachers' tab, back on the courses' tab, the list keeps its course and the
keys walk it on without a click. Ctrl+Q ends the program."""

import parcours

CARTE = "Fiche cours"


def lignes(p):
    return p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne")


def courante(p):
    """The data row the course list has selected (the keys move the
    selection; the list's current cell stays for its entries), with its
    course."""
    choisies = [e for e in lignes(p) if e.selectionne]
    if len(choisies) != 1:
        return None
    return int(choisies[0].attributs["ligne_donnee"]), int(choisies[0].attributs["element"])


def clavier_a_la_liste(p):
    """The main window has the keyboard, in its course list."""
    e = p.ecran()
    principale = e.fenetre(classe="TEcranPrincipal")
    if not principale or not principale.active:
        return False
    return any(c.focus for c in principale.un(classe="TFicheListeCours2").tous())


def parcours_clavier():
    with parcours.Parcours("clavier") as p:
        p.demarrer()
        p.etape = "Ctrl+Q right after the login"
        p.touche("ctrl+q")
        p.repondre_question("Non", parcours.QUESTION_QUITTER)

        p.ouvrir_onglet("COURS")
        p.etape = "a course row clicked"
        p.cliquer(lignes(p)[0])
        p.attendre(lambda: p.ecran().fenetre(titre=CARTE), 30, "the click on a course shows no course card")
        p.attendre(lambda: clavier_a_la_liste(p), 30, "the course card took the keyboard from the list")
        p.capture("cours-clique")
        premiere = courante(p)
        p.noter("current row %s" % (premiere,))

        p.etape = "the list walked with the keyboard"
        p.touche("Down", "Down", "Down")
        p.attendre(lambda: courante(p) and courante(p)[0] == premiere[0] + 3, 30, "Down does not walk the list")
        p.touche("End")
        p.attendre(lambda: courante(p) and courante(p)[0] > premiere[0] + 10, 30, "End does not go to the list's end")
        fin = courante(p)
        p.touche("Prior")
        p.attendre(lambda: courante(p) and courante(p)[0] < fin[0], 30, "Page Up does not go up the list")
        haut = courante(p)
        p.touche("Up")
        p.attendre(lambda: courante(p) and courante(p)[0] == haut[0] - 1, 30, "Up does not go up one row")
        p.touche("Home")
        p.attendre(lambda: courante(p) and courante(p)[0] == 1, 30, "Home does not go to the list's first row")
        p.touche("Next")
        p.attendre(lambda: courante(p) and courante(p)[0] > 3, 30, "Page Down does not go down the list")
        if not clavier_a_la_liste(p):
            raise parcours.EchecParcours("the keyboard left the list while it was walked")
        p.capture("liste-parcourue")
        gardee = courante(p)

        p.etape = "back from another tab"
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_onglet("COURS")
        p.attendre(lambda: courante(p) == gardee, 30, "back on the courses' tab the list does not keep %s" % (gardee,))
        p.attendre(lambda: clavier_a_la_liste(p), 30, "back on the courses' tab the list does not have the keyboard")
        p.touche("Down")
        p.attendre(lambda: courante(p) and courante(p)[0] == gardee[0] + 1, 30,
                   "back on the courses' tab Down does not walk the list")
        p.capture("liste-apres-onglet")

        p.etape = "Ctrl+Q"
        p.quitter(clavier=True, reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_clavier)
