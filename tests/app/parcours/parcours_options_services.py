"""The services options of the teachers' services display (its title band's
options button), on the sample base: the dialog offers the counting and
display boxes of the teachers (no subject column), each ticked as the
saved settings say; "Compter aussi les cours non placés" clicked, then
Fermer. Opened again, the box shows the new state; Fermer, Ctrl+E: the
saved settings read back hold the change and the other options as they
were. Then the columns editor of the services (the list's key button,
"Personnaliser les colonnes de la liste"): its default widths greyed, its
two family boxes shown, none ticked; the subjects' one clicked, then the
diplomas' one, which unticks the first; Valider. The saved settings read
back hold the diplomas' families and the changed option."""

import parcours

TITRE = "Options des services par enseignant"
NON_PLACES = "Compter aussi les cours non placés"
COLONNE_MATIERE = "Montrer la colonne des matières"
SANS_RUBRIQUE = "Montrer les enseignants sans rubrique"
COLONNES = "Colonnes des listes"
FAMILLES = {1: "Une colonne par rubrique des familles de matières",
            2: "Une colonne par rubrique des familles de diplômes"}


def ouvrir_options(p):
    """The options button of the services' title band (its hint the
    dialog's title), then the dialog."""
    # The button's hint names the kind the display was built for.
    bouton = p.attendre(lambda: next(iter(p.fenetre_principale().trouver(
        classe="TQSFlatBoutonImage", predicat=lambda c: c.bulle.startswith("Options des services") and c.actif)),
        None), 60, "the services display shows no options button")
    p.cliquer(bouton)
    return p.attendre_fenetre(titre=TITRE, active=True)


def case(p, texte, titre=TITRE):
    return p.fenetre(titre=titre).un(classe="TQSSkinCheckBox", texte=texte)


def familles_cochees(p):
    return [n for n, texte in FAMILLES.items() if case(p, texte, COLONNES).coche]


def choisir_familles(p):
    """The columns editor from the list's key button: the subjects'
    families, then the diplomas' ones, then Valider."""
    p.etape = "services columns"
    p.cliquer(p.fenetre_principale().un(predicat=lambda c: c.bulle == "Personnaliser les colonnes de la liste"))
    f = p.attendre_fenetre(titre=COLONNES, active=True)
    p.capture("colonnes")
    if f.un(texte="Largeurs d'origine").actif:
        raise parcours.EchecParcours("the services' columns editor offers the lists' default widths")
    if familles_cochees(p):
        raise parcours.EchecParcours("the sample base's services show families already: %s" % familles_cochees(p))
    for n in (1, 2):
        p.cliquer(case(p, FAMILLES[n], COLONNES))
        p.attendre(lambda: familles_cochees(p) == [n], 20,
                   "a click on %r leaves the families %s ticked" % (FAMILLES[n], familles_cochees(p)))
    p.capture("colonnes-familles")
    p.repondre(p.fenetre(titre=COLONNES), "Valider")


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

        choisir_familles(p)
        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = p.lire_base()["reglages"]["services"]
        attendu = dict(avant, non_places=not avant["non_places"], rubriques=2)
        if apres != attendu:
            raise parcours.EchecParcours("the saved services options are %s, not %s" % (apres, attendu))


if __name__ == "__main__":
    parcours.lancer(parcours_options_services)
