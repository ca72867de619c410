"""A placed course moved to another day on the grid, as the grid's move
block works: a click on the course's block selects it, a second click
shows its best places and the move frame; the frame is dragged to another
day (it stays where it is dropped) and a double click on it places the
course there, after the question "Confirmez-vous ce déplacement ?". The
base saved and read back: the course starts on that day, at its hour; the
program started again shows its block on that day."""

import parcours

JOURS = ("lun.", "mar.", "mer.", "jeu.", "ven.", "sam.")


def grille(p):
    """The first grid panel of the zoomed-grid display."""
    return p.fenetre_principale().un(classe="TGrilleZoomAvecLabel")


def bloc_du_cours(p, cours):
    for e in grille(p).elements_de("bloc"):
        if e.attributs.get("cours") == str(cours):
            return e
    return None


def colonnes_des_jours(p):
    """The centre of each day's column title: day number -> x (the texts'
    rectangles are in the window's coordinates, as the controls' are)."""
    centres = {}
    for c in grille(p).tous():
        for t in c.textes:
            if t["texte"] in JOURS:
                x, y, l, h = t["rect"]
                centres[JOURS.index(t["texte"])] = x + l // 2
    return centres


def cadre(p):
    return next(iter(p.fenetre_principale().trouver(classe="TBlocShapeDeplacement")), None)


def premier_cours_liste(p, retenus):
    """The first course of the course list's rows among the numbers retenus
    (a dict or a set), or None."""
    liste = p.fenetre_principale().un(classe="TFicheListeCours2")
    return next((int(e.attributs["element"]) for e in liste.elements_de("ligne")
                 if int(e.attributs.get("element", 0)) in retenus), None)


def montrer_cadre(p, cours):
    """The course's block on the grid clicked once (it is selected), then
    again: answers its move frame."""
    p.cliquer(p.attendre(lambda: bloc_du_cours(p, cours), 30, "the grid shows no block of the course"))
    p.attendre(lambda: bloc_du_cours(p, cours) and bloc_du_cours(p, cours).selectionne, 30,
               "a click on the block does not select the course")
    p.eloigner_souris()
    p.cliquer(bloc_du_cours(p, cours))
    return p.attendre(lambda: cadre(p), 60, "a second click on the block shows no move frame")


def choisir_cours(p, cours):
    """The course's row clicked in the course list."""
    liste = p.fenetre_principale().un(classe="TFicheListeCours2")
    for e in liste.elements_de("ligne"):
        if e.attributs.get("element") == str(cours):
            p.cliquer(e)
            return
    raise parcours.EchecParcours("course %d is not among the rows the course list shows" % cours)


def parcours_deplacement():
    with parcours.Parcours("deplacement") as p:
        p.demarrer()
        p.ouvrir_onglet("COURS")
        places = {c["numero"]: c for c in p.base_initiale["cours"] if c["place"]}
        cours = premier_cours_liste(p, places)
        if cours is None:
            raise parcours.EchecParcours("the course list shows no placed course")
        depart = places[cours]
        p.noter("course %d on day %d at place %d" % (cours, depart["jour"], depart["heure"]))

        p.etape = "select the course on the grid"
        choisir_cours(p, cours)
        forme = montrer_cadre(p, cours)
        p.capture("cadre-deplacement")

        p.etape = "drag to another day"
        colonnes = colonnes_des_jours(p)
        cible = next(j for j in sorted(colonnes, key=lambda j: abs(j - depart["jour"]), reverse=True)
                     if j != depart["jour"])
        # Held in the middle of its first place, away from the lines
        # between places (the centre of a course of an even number of
        # places lies on one); its height over the course's places gives
        # a place's height.
        hauteur_place = forme.rect.h // max(1, depart["duree"])
        prise = (forme.centre[0], forme.rect.y + hauteur_place // 2)
        p.noter("frame %r, %d pixels a place" % (forme.rect, hauteur_place))
        p.glisser(prise, (colonnes[cible], prise[1]))
        p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - colonnes[cible]) < 30, 30,
                   "the move frame does not stay on the day it was dropped on")
        p.capture("cadre-depose")

        p.etape = "double click on the frame"
        p.double_cliquer(cadre(p))
        question = p.attendre(lambda: p._question("Oui"), 30, "no question after the double click on the frame")
        p.capture("question-deplacement")
        p.cliquer(question[1])
        p.attendre(lambda: bloc_du_cours(p, cours) and abs(bloc_du_cours(p, cours).centre[0] - colonnes[cible]) < 30,
                   60, "the course's block is not on the day it was moved to")
        p.capture("cours-deplace")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = next(c for c in p.lire_base()["cours"] if c["numero"] == cours)
        if not apres["place"] or apres["jour"] != cible or apres["heure"] != depart["heure"]:
            raise parcours.EchecParcours("the saved course is on day %d at place %d (placed: %s), not on day %d at %d"
                                         % (apres["jour"], apres["heure"], apres["place"], cible, depart["heure"]))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        p.ouvrir_onglet("COURS")
        choisir_cours(p, cours)
        bloc = p.attendre(lambda: bloc_du_cours(p, cours), 60, "after a restart the grid shows no block of the course")
        # The grid titles its day columns once it is laid out, which may come
        # after its first block under a loaded machine.
        colonnes = p.attendre(lambda: cible in colonnes_des_jours(p) and colonnes_des_jours(p), 60,
                              "after a restart the grid titles no column for day %d" % cible)
        bloc = bloc_du_cours(p, cours) or bloc
        if abs(bloc.centre[0] - colonnes[cible]) >= 30:
            raise parcours.EchecParcours("after a restart the course's block is not on day %d" % cible)
        p.capture("apres-redemarrage")
        p.quitter(clavier=True, reponse="Non")
        p.noter("course %d moved from day %d to day %d" % (cours, depart["jour"], cible))


if __name__ == "__main__":
    parcours.lancer(parcours_deplacement)
