"""The main window as a user first meets it: the État menu's items that
open a submenu show their text, and the pointer on "Dépositionner" opens
its submenu; a course chosen in the course list shows the course card
whole on the screen, below the menus and the tabs, with its close,
legend, mail, memo and enlarge buttons; Fichier > Quitter answered Non
leaves the base as it was. Started again, in every tab each display
button shows (an area, a hint) and a click on it brings its display,
drawn (not one flat colour); afterwards the menu bar still opens."""

import parcours

BOUTONS_FICHE = ("BoutonFermer", "BtnLegende", "BtnEnvoyerMail", "BtnMemo", "BtnEtendre")


def zone_affichage(p):
    """The main window's area below the tab strip, where a display shows."""
    f = p.fenetre_principale().rect
    bande = p.bande_onglets().rect_visible
    return parcours.Rect((f.x, bande.bas, f.l, f.y + f.h - bande.bas))


def part_couleur_dominante(image, rect):
    zone = image.crop((rect.x, rect.y, rect.droite, rect.bas)).convert("RGB")
    couleurs = zone.getcolors(maxcolors=zone.width * zone.height)
    return max(n for n, _ in couleurs) / float(zone.width * zone.height)


def boutons_affichage(p):
    for cle, _ in p.onglets():
        p.ouvrir_onglet(cle)
        affichages = p.affichages()
        if not affichages:
            raise parcours.EchecParcours("the tab %r shows no display button" % cle)
        for a, bulle in affichages:
            if not bulle:
                raise parcours.EchecParcours("the display button %r of the tab %r has no hint" % (a, cle))
            p.ouvrir_affichage(a)
            image = p.capture("affichage-%s-%s" % (cle, a))
            message = next((f for f in p.ecran().affichees() if f.modale), None)
            if message:
                raise parcours.EchecParcours("the display %s of the tab %s opens the window %r: %s"
                                             % (a, cle, message.titre, p.texte_fenetre(message)))
            part = part_couleur_dominante(image, zone_affichage(p))
            if part > 0.985:
                raise parcours.EchecParcours("the display %s of the tab %s is drawn in one colour (%.1f %% of its area)"
                                             % (a, cle, 100 * part))
        p.capture("affichages-" + cle)
    p.ouvrir_onglet("COURS")
    p.ouvrir_affichage("LISTE")


def menu_a_sous_menu(p):
    p.ouvrir_onglet("COURS")
    p.ouvrir_affichage("LISTE")
    p.etape = "État menu"
    f = p.fenetre_principale()
    p.cliquer(f.item("État"))
    menu = p.attendre_menu(contenant="Dépositionner")
    item = menu.item("Dépositionner")
    if not item.sous_menu:
        raise parcours.EchecParcours("'Dépositionner' does not open a submenu")
    p.capture("menu-etat")
    p.deplacer(item)
    p.attendre_menu(contenant="les cours extraits")
    p.capture("menu-etat-depositionner")
    p.touche("Escape")
    p.touche("Escape")
    p.attendre(lambda: not p.ecran().menus(), 20, "the État menu stays open")


def fiche_cours(p):
    p.etape = "course card"
    liste = p.liste_affichee()
    cellule = next((e for e in liste.elements_de("cellule") if e.attributs.get("ligne_donnee") == "2"), None)
    if cellule is None:
        raise parcours.EchecParcours("the course list shows no second course")
    p.cliquer(cellule)
    p.attendre_fenetre(classe="TFicheCours", delai=30)
    p.eloigner_souris()
    p.capture("fiche-cours")
    fiche = p.fenetre(classe="TFicheCours")
    cadre = fiche.rect
    ecran = parcours.Rect((0, 0, parcours.LARGEUR_ECRAN, parcours.HAUTEUR_ECRAN))
    if not ecran.contient(cadre):
        raise parcours.EchecParcours("the course card %s is not whole on the screen" % cadre)
    bande = p.bande_onglets()
    if cadre.y < bande.rect_visible.bas:
        raise parcours.EchecParcours("the course card %s lies over the menus or the tabs %s" % (cadre, bande.rect_visible))
    for nom in BOUTONS_FICHE:
        bouton = fiche.un(nom=nom)
        if bouton.rect.vide() or not cadre.contient(bouton.rect):
            raise parcours.EchecParcours("the card's button %s (%s) is not shown within the card %s"
                                         % (nom, bouton.rect, cadre))


def legende(p):
    """The card's legend button shows the legend beside the card, whole on
    the screen; a second click hides it."""
    p.etape = "course card's legend"
    fiche = p.fenetre(classe="TFicheCours")
    p.cliquer(fiche.un(nom="BtnLegende"))
    p.attendre_fenetre(classe="TFicheLegende", delai=30)
    p.eloigner_souris()
    p.capture("legende")
    cadre = p.fenetre(classe="TFicheLegende").rect
    ecran = parcours.Rect((0, 0, parcours.LARGEUR_ECRAN, parcours.HAUTEUR_ECRAN))
    if not ecran.contient(cadre):
        raise parcours.EchecParcours("the legend %s is not whole on the screen" % cadre)
    if not cadre.inter(p.fenetre(classe="TFicheCours").rect).vide():
        raise parcours.EchecParcours("the legend %s lies over the course card" % cadre)
    p.cliquer(p.fenetre(classe="TFicheCours").un(nom="BtnLegende"))
    p.attendre_fermeture(classe="TFicheLegende", delai=30)


def parcours_fenetre_principale():
    with parcours.Parcours("fenetre_principale") as p:
        p.demarrer()
        avant = p.base_initiale
        menu_a_sous_menu(p)
        fiche_cours(p)
        legende(p)
        p.quitter(reponse="Non")
        apres = p.lire_base()
        if [c["place"] for c in apres["cours"]] != [c["place"] for c in avant["cours"]]:
            raise parcours.EchecParcours("the courses' places changed although nothing was saved")
        # Started again: every tab's display buttons, then the menu bar.
        p.lancer_programme()
        p.connecter()
        boutons_affichage(p)
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_fenetre_principale)
