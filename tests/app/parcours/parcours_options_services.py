"""The services options of the teachers' services display (its title band's
options button), on the sample base: the dialog offers the counting and
display boxes of the teachers (no subject column), each ticked as the
saved settings say; "Compter aussi les cours non placés" clicked, then
Fermer. Opened again, the box shows the new state; Fermer, Ctrl+E: the
saved settings read back hold the change and the other options as they
were."""

import parcours

TITRE = "Options des services par enseignant"
NON_PLACES = "Compter aussi les cours non placés"
COLONNE_MATIERE = "Montrer la colonne des matières"
SANS_RUBRIQUE = "Montrer les enseignants sans rubrique"


def ouvrir_options(p):
    """The options button of the services' title band (its hint the
    dialog's title), then the dialog."""
    # The button's hint names the kind the display was built for.
    bouton = p.attendre(lambda: next(iter(p.fenetre_principale().trouver(
        classe="TQSFlatBoutonImage", predicat=lambda c: c.bulle.startswith("Options des services") and c.actif)),
        None), 60, "the services display shows no options button")
    p.cliquer(bouton)
    return p.attendre_fenetre(titre=TITRE, active=True)


def case(p, texte):
    return p.fenetre(titre=TITRE).un(classe="TQSSkinCheckBox", texte=texte)


def parcours_options_services():
    with parcours.Parcours("options_services") as p:
        p.demarrer()
        avant = p.base_initiale["reglages"]["services"]
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("SERVICE")

        p.etape = "options shown"
        ouvrir_options(p)
        p.capture("options")
        if p.fenetre(titre=TITRE).trouver(classe="TQSSkinCheckBox", texte=COLONNE_MATIERE):
            raise parcours.EchecParcours("the teachers' options offer the subject column")
        if case(p, NON_PLACES).coche != avant["non_places"]:
            raise parcours.EchecParcours("%r shows %s, the settings say %s" % (NON_PLACES, case(p, NON_PLACES).coche,
                                                                             avant["non_places"]))
        if case(p, SANS_RUBRIQUE).coche != avant["sans_rubrique"]:
            raise parcours.EchecParcours("%r does not show the saved setting" % SANS_RUBRIQUE)

        p.etape = "not-placed courses switched"
        p.cliquer(case(p, NON_PLACES))
        p.attendre(lambda: case(p, NON_PLACES).coche != avant["non_places"], 20,
                   "a click leaves %r as it was" % NON_PLACES)
        p.capture("non-places")
        p.repondre(p.fenetre(titre=TITRE), "Fermer")

        p.etape = "options opened again"
        ouvrir_options(p)
        p.capture("options-encore")
        if case(p, NON_PLACES).coche == avant["non_places"]:
            raise parcours.EchecParcours("opened again, %r shows its former state" % NON_PLACES)
        p.repondre(p.fenetre(titre=TITRE), "Fermer")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = p.lire_base()["reglages"]["services"]
        attendu = dict(avant, non_places=not avant["non_places"])
        if apres != attendu:
            raise parcours.EchecParcours("the saved services options are %s, not %s" % (apres, attendu))


if __name__ == "__main__":
    parcours.lancer(parcours_options_services)
