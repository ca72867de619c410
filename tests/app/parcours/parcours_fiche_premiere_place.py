"""Where the course card first shows. On a 1600 x 1000 screen, the main
window as a planner left it last time, 1180 pixels wide at the screen's left
(the window's settings say so): a course chosen in the course list shows its
card in the room the screen leaves beside the window, level with the grids'
top, whole on the screen, over neither the list nor the grids. The card
then follows the courses chosen where it is. Nothing was changed: the base
read back keeps every course's place."""

import os

import parcours

LARGEUR = 1180


def fiche(p):
    return p.fenetre(classe="TFicheCours")


def reglage_fenetre(p):
    """The main window's placement the program reads at start, in its
    machine settings: not full size, LARGEUR wide at the left."""
    dossier = os.path.join(p.dossier, "config")
    os.makedirs(dossier, exist_ok=True)
    with open(os.path.join(dossier, "machine.ini"), "w", encoding="utf-8") as f:
        f.write("[Software\\Quillon Savaret\\ZENDROVALIQUE\\6.0\\Main Window]\n"
                '"FullSize"="0"\n"Left"="0"\n"Top"="0"\n"Width"="%d"\n"Height"="940"\n' % LARGEUR)


def choisir(p, ligne):
    liste = p.liste_affichee("TFicheListeCours2")
    p.cliquer(p.cellule(liste, "ColCoursDuree", ligne_donnee=str(ligne)))


def parcours_fiche_premiere_place():
    with parcours.Parcours("fiche_premiere_place", ecran=(1600, 1000)) as p:
        p.demarrer_affichage()
        p.preparer_base()
        p.base_initiale = p.lire_base()
        reglage_fenetre(p)
        p.lancer_programme()
        p.connecter()
        principale = p.fenetre_principale()
        if principale.rect.droite > LARGEUR + 40:
            raise parcours.EchecParcours("the main window spans %s, not the %d pixels of its settings"
                                         % (principale.rect, LARGEUR))
        p.ouvrir_onglet("COURS")
        p.ouvrir_affichage("GRILLEOWK")

        p.etape = "the card's first place"
        choisir(p, 2)
        p.attendre_fenetre(classe="TFicheCours", delai=30)
        p.eloigner_souris()
        p.capture("fiche")
        carte = fiche(p).rect
        principale = p.fenetre_principale()
        liste = principale.un(classe="TFicheListeCours2").rect_visible
        grilles = principale.un(classe="TFicheAffichageGrilleZoom").rect_visible
        for nom, zone in (("list", liste), ("grids", grilles)):
            if not carte.inter(zone).vide():
                raise parcours.EchecParcours("the card %s covers the %s %s" % (carte, nom, zone))
        ecran = parcours.Rect((0, 0, 1600, 1000))
        if not ecran.contient(carte):
            raise parcours.EchecParcours("the card %s is not whole on the screen" % carte)
        if carte.x < principale.rect.droite or abs(carte.y - grilles.y) > 30:
            raise parcours.EchecParcours("the card %s is not beside the main window %s, level with the grids %s"
                                         % (carte, principale.rect, grilles))

        p.etape = "another course"
        choisir(p, 5)
        p.attendre(lambda: "5" in [e.attributs.get("ligne_donnee") for e in
                                   p.liste_affichee("TFicheListeCours2").elements_de("cellule") if e.selectionne],
                   30, "a click on the fifth course does not choose it")
        p.capture("autre-cours")
        if fiche(p).rect != carte:
            raise parcours.EchecParcours("the card moved from %s to %s with the next course" % (carte, fiche(p).rect))
        p.quitter(clavier=True, reponse="Non")
        apres = {c["numero"]: (c["place"], c["jour"], c["heure"]) for c in p.lire_base()["cours"]}
        avant = {c["numero"]: (c["place"], c["jour"], c["heure"]) for c in p.base_initiale["cours"]}
        if apres != avant:
            raise parcours.EchecParcours("courses moved: %s" % sorted(n for n in avant if apres.get(n) != avant[n]))


if __name__ == "__main__":
    parcours.lancer(parcours_fiche_premiere_place)
