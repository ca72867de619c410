"""A room reserved through the free-room search beside the rooms list.

On the rooms tab the display "Recherche de salles libres" shows the search
frame: Rechercher offered, "Créer le cours" shown but disabled, the place
grid closed. "Toutes les salles" ticked, Rechercher searches (and is spent):
the grid shows each place's count of free rooms; a click on a place lists
its free rooms, and a click on a room's tick column ticks it, which enables
"Créer le cours". Another scope ticked ("Salles extraites") empties the
results: Rechercher is offered again, the button disabled, and the tick
chosen stays. "Toutes les salles" again, a new search, the same place and
room, and "Créer le cours" creates the reservation; the rooms tab's grid
display takes the search's place. Saved, the base read back holds one
course more, placed on the day and hour chosen, with that room."""

import re

import parcours

CADRE = "TFicRechercheSallesLibres"
# The grid's heading row and its column of hours (EcrLibre.cpp).
HAUTEUR_ENTETE, LARGEUR_HEURES = 18, 44


def cadre(p):
    return p.fenetre_principale().un(classe=CADRE)


def bouton(p, texte):
    return cadre(p).un(classe="TQSbsSkinButton", texte=texte)


def radio(p, texte):
    return cadre(p).un(classe="TQSSkinRadioButton", texte=texte)


def grille(p):
    return cadre(p).un(classe="TPaintBox")


def places_libres(p):
    """The grid's cells showing a count of free rooms: (count, text rect)."""
    g = grille(p)
    x0, y0 = g.rect.x + LARGEUR_HEURES, g.rect.y + HAUTEUR_ENTETE
    cellules = []
    # A paint box draws on its parent's window: the texts of the frame's
    # controls that stand inside the grid.
    for c in cadre(p).tous():
        for t in c.textes:
            r = parcours.Rect(t["rect"])
            x, y = r.centre
            if t["texte"].strip().isdigit() and x0 <= x < g.rect.droite and y0 <= y < g.rect.bas:
                cellules.append((int(t["texte"]), r))
    return cellules


def jour_et_heure(p, place):
    """The day (from 0) and the slot (from 0) of the grid's cell holding
    that text rect, counted from the days' headings and the hours' labels
    the grid drew."""
    g = grille(p)
    x, y = place.centre
    textes = [(t["texte"].strip(), parcours.Rect(t["rect"])) for c in cadre(p).tous() for t in c.textes]
    dans = [(t, r) for t, r in textes
            if g.rect.x <= r.centre[0] < g.rect.droite and g.rect.y <= r.centre[1] < g.rect.bas]
    jours = [r for t, r in dans if r.centre[1] < g.rect.y + HAUTEUR_ENTETE and t]
    heures = [r for t, r in dans if re.fullmatch(r"\d+h\d+", t)]
    if not jours or not heures:
        raise parcours.EchecParcours("the grid draws no days or no hours: %s" % dans)
    largeur = (g.rect.l - LARGEUR_HEURES) // len(jours)
    hauteur = (g.rect.h - HAUTEUR_ENTETE) // len(heures)
    return (x - g.rect.x - LARGEUR_HEURES) // largeur, (y - g.rect.y - HAUTEUR_ENTETE) // hauteur


def liste(p):
    return cadre(p).un(classe="TOWKStringList")


def lignes_salles(p):
    """The rooms listed at the chosen place: (data row, name)."""
    cellules = [e for e in liste(p).elements_de("cellule") if e.attributs.get("nom_colonne") == "2"
                and "ligne_donnee" in e.attributs]
    return sorted((int(e.attributs["ligne_donnee"]), e.texte.strip()) for e in cellules if e.texte.strip())


def chercher_et_choisir(p, place):
    """Every room searched, the place at that rect chosen, the first room
    listed ticked: answers the room's name."""
    p.etape = "search"
    p.cliquer(radio(p, "Toutes les salles"))
    p.attendre(lambda: radio(p, "Toutes les salles").coche, 20, "'Toutes les salles' does not get ticked")
    p.cliquer(bouton(p, "Rechercher"))
    p.attendre(lambda: not bouton(p, "Rechercher").actif and grille(p).actif, 60,
               "the search does not end with the grid open and Rechercher spent")
    p.attendre(lambda: places_libres(p), 30, "the grid shows no place with free rooms")
    p.capture("recherche")
    if place is None:
        place = max(places_libres(p), key=lambda c: c[0])[1]
    p.etape = "place"
    p.cliquer(place.centre)
    p.attendre(lambda: lignes_salles(p), 30, "the chosen place lists no room")
    if bouton(p, "Créer le cours").actif:
        raise parcours.EchecParcours("'Créer le cours' is enabled before a room is ticked")
    rang, salle = lignes_salles(p)[0]
    p.etape = "room ticked"
    p.cliquer(p.cellule(liste(p), "1", ligne_donnee=rang))
    p.attendre(lambda: bouton(p, "Créer le cours").actif, 30, "ticking the room %r does not enable 'Créer le cours'"
               % salle)
    p.capture("salle-cochee")
    return place, salle


def parcours_salles_libres():
    with parcours.Parcours("salles_libres") as p:
        p.demarrer()
        avant = {c["numero"] for c in p.base_initiale["cours"]}
        p.ouvrir_onglet("SALLES")
        p.ouvrir_affichage("RESERVATIONSALLE")
        p.attendre(lambda: p.fenetre_principale().trouver(classe=CADRE), 60, "the free-room search does not show")
        p.capture("cadre")

        p.etape = "frame opened"
        if not bouton(p, "Rechercher").actif:
            raise parcours.EchecParcours("Rechercher is not offered when the frame opens")
        creer = bouton(p, "Créer le cours")
        if creer.actif:
            raise parcours.EchecParcours("'Créer le cours' is enabled before any search")

        place, salle = chercher_et_choisir(p, None)
        p.noter("room %r ticked at the place %s" % (salle, place))

        p.etape = "scope changed"
        p.cliquer(radio(p, "Salles extraites"))
        p.attendre(lambda: bouton(p, "Rechercher").actif, 30, "another scope does not offer Rechercher again")
        p.attendre(lambda: radio(p, "Salles extraites").coche, 10, "the scope chosen does not stay ticked")
        if bouton(p, "Créer le cours").actif or grille(p).actif:
            raise parcours.EchecParcours("another scope leaves the button or the grid open")
        if lignes_salles(p):
            raise parcours.EchecParcours("another scope leaves rooms listed: %s" % lignes_salles(p))
        p.capture("portee-changee")

        place, salle = chercher_et_choisir(p, place)
        jour, heure = jour_et_heure(p, place)
        p.noter("the place chosen is day %d, slot %d" % (jour, heure))
        p.etape = "reservation"
        p.cliquer(bouton(p, "Créer le cours"))
        p.attendre(lambda: not p.fenetre_principale().trouver(classe=CADRE), 60,
                   "the rooms' grid does not replace the search")
        p.capture("reservation")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        nouveaux = [c for c in p.lire_base()["cours"] if c["numero"] not in avant]
        if len(nouveaux) != 1:
            raise parcours.EchecParcours("the saved base holds %d new courses, not one" % len(nouveaux))
        c = nouveaux[0]
        p.noter("course %d saved: %s" % (c["numero"], c))
        if not c["place"] or c["ressources"].get("salles") != [salle]:
            raise parcours.EchecParcours("the saved reservation is not placed with the room %r: %s" % (salle, c))
        if (c["jour"], c["heure"]) != (jour, heure):
            raise parcours.EchecParcours("the saved reservation is on day %d, slot %d, not on day %d, slot %d"
                                         % (c["jour"], c["heure"], jour, heure))


if __name__ == "__main__":
    parcours.lancer(parcours_salles_libres)
