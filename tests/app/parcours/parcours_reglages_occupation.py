"""The occupation rates' choices on the sample base, from the two screens
that hold them. The rooms tab's occupation display opened, its title's
configuration button opens the rates dialog: its texts are whole and each
control lies inside its group (the denominator's panel inside the
counting box); "Ne compter que les cours extraits" ticked, Valider, and the tab back
on its list. Préférences > Salles shows the rooms' list page, its boxes whole inside
their group; "Compter aussi les cours non placés" (the group's last box)
clicked, the page closed. The base saved with Ctrl+E and read back keeps
both choices."""

import re

import parcours

TITRE_TAUX = "Paramètres des taux d'occupation"
BULLE_REGLAGE = "Régler le calcul de l'occupation"
EXTRAITS = "Ne compter que les cours extraits"
PREFERENCES = "Préférences de l'utilisateur"
NON_PLACES = "Compter aussi les cours non placés"


def coche(p, titre, texte):
    return p.fenetre(titre=titre).un(classe="TQSSkinCheckBox", texte=texte).coche


def basculer(p, titre, texte, avant):
    """A click on the box of that caption, which must turn from `avant`."""
    p.cliquer(p.fenetre(titre=titre).un(classe="TQSSkinCheckBox", texte=texte))
    p.attendre(lambda: coche(p, titre, texte) != avant, 20, "a click leaves %r as it was" % texte)


def capture_de(p, titre, nom):
    """A screenshot checked for the window of that title alone (its texts
    whole, its controls inside their parents): the occupation display
    behind the rates dialog is not this journey's screen."""
    import verifications
    image = p.capture(nom, verifier=False)
    ecran = p.ecran_stable()
    f = ecran.fenetre(titre=titre)
    defauts = verifications.verifier_fenetre(p, ecran, f, image)
    if defauts:
        raise parcours.EchecParcours("%r, after %s: %s" % (titre, nom, "; ".join(defauts)))


def dialogue_taux(p, avant):
    p.etape = "rates dialog"
    p.ouvrir_onglet("SALLES")
    p.ouvrir_affichage("OCCUPATION")
    p.capture("affichage-occupation", verifier=False)
    bouton = p.fenetre_principale().un(predicat=lambda c: c.bulle == BULLE_REGLAGE)
    p.cliquer(bouton)
    p.attendre_fenetre(titre=TITRE_TAUX, delai=60, active=True)
    if coche(p, TITRE_TAUX, EXTRAITS) != avant:
        raise parcours.EchecParcours("the dialog does not show %r as stored (%s)" % (EXTRAITS, avant))
    capture_de(p, TITRE_TAUX, "taux-ouvert")
    basculer(p, TITRE_TAUX, EXTRAITS, avant)
    capture_de(p, TITRE_TAUX, "taux-change")
    p.repondre(p.fenetre(titre=TITRE_TAUX), "Valider")
    p.attendre_fermeture(titre=TITRE_TAUX, delai=60)
    p.ouvrir_affichage("LISTE")


def page_salles(p, avant):
    p.etape = "rooms' list page"
    p.menu("Préférences", re.compile(r"^\s*Salles\s*$"))
    p.attendre_fenetre(titre=PREFERENCES, delai=60, active=True)
    p.attendre(lambda: p.fenetre(titre=PREFERENCES).trouver(classe="TQSSkinCheckBox", texte=NON_PLACES), 30,
               "the preferences window shows no box %r" % NON_PLACES)
    if coche(p, PREFERENCES, NON_PLACES) != avant:
        raise parcours.EchecParcours("the page does not show %r as stored (%s)" % (NON_PLACES, avant))
    p.capture("salles-ouvert")
    basculer(p, PREFERENCES, NON_PLACES, avant)
    p.capture("salles-change")
    p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")
    p.attendre_fermeture(titre=PREFERENCES, delai=60)


def parcours_reglages_occupation():
    with parcours.Parcours("reglages_occupation") as p:
        p.demarrer()
        avant = p.base_initiale["reglages"]["occupation"]
        p.noter("the sample's occupation choices: %s" % avant)

        dialogue_taux(p, avant["extraits"])
        page_salles(p, avant["non_places"])

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        lue = p.lire_base()["reglages"]["occupation"]
        p.noter("saved occupation choices: %s" % lue)
        attendu = dict(avant, extraits=not avant["extraits"], non_places=not avant["non_places"])
        if lue != attendu:
            raise parcours.EchecParcours("the saved base keeps the occupation choices %s instead of %s"
                                         % (lue, attendu))


if __name__ == "__main__":
    parcours.lancer(parcours_reglages_occupation)
