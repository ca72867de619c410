"""The planning configuration dialog's "Contenu des cours" tab, on the
sample base: opened from the first class's weekly planning (its title band's
button "Configurer le planning et le contenu des cours"), the tab chosen.
Every text of the tab shows whole and every control stands inside its
group (the checks of every screenshot, and here the tab's own: the
explanation, the session-number box and the colour buttons each inside
their group's client area). The course colour's button checked as the
saved settings say; the other of subject and typology clicked, then
Fermer. Ctrl+E: the saved settings read back hold the new colour mode."""

import parcours
from parcours_planning_semaine_ressources import choisir, ouvrir_planning

TITRE = "Configuration du planning"
ONGLET = "Contenu des cours"
CONFIGURER = "Configurer le planning et le contenu des cours"
COULEURS = {0: "Celle de la matière", 1: "Celle de la typologie", 2: "Celle du site"}
EXPLICATION = "Cochez les lignes à montrer dans les cours ; les flèches changent leur ordre."


def ouvrir_configuration(p):
    """The classes' weekly planning of the first class, then its title
    band's configuration button, then the dialog."""
    ouvrir_planning(p, "CLASSES")
    choisir(p, "TFicheListeClasse", "ColClasseNom", 1)
    bouton = p.attendre(lambda: next(iter(p.fenetre_principale().trouver(
        classe="TQSFlatBoutonImage", predicat=lambda c: c.bulle == CONFIGURER and c.actif)), None),
        60, "the weekly planning shows no configuration button")
    p.cliquer(bouton)
    return p.attendre_fenetre(titre=TITRE, active=True)


def dans_son_groupe(p, texte):
    """The control showing that text lies inside its group's client area."""
    c = p.fenetre(titre=TITRE).un(texte=texte)
    groupe = c.parent
    while groupe is not None and "GroupBox" not in groupe.classe:
        groupe = groupe.parent
    if groupe is None:
        raise parcours.EchecParcours("%r stands in no group" % texte)
    client = parcours.Rect(groupe.j["client"])
    if not client.contient(c.rect):
        raise parcours.EchecParcours("%r %s runs out of its group %r %s" % (texte, c.rect, groupe.texte, client))
    return c


def bouton_coche(p):
    coches = [m for m, t in COULEURS.items()
              if p.fenetre(titre=TITRE).trouver(classe="TQSSkinRadioButton", texte=t)
              and p.fenetre(titre=TITRE).un(classe="TQSSkinRadioButton", texte=t).coche]
    return coches[0] if len(coches) == 1 else coches


def parcours_contenu_cours():
    with parcours.Parcours("contenu_cours") as p:
        p.demarrer()
        avant = p.base_initiale["reglages"]
        p.etape = "dialog opened"
        ouvrir_configuration(p)
        p.capture("configuration")

        p.etape = "course content tab"
        p.cliquer_page("TFicheConfigurationPlanning", ONGLET)
        p.attendre(lambda: p.fenetre(titre=TITRE).trouver(classe="TQSSkinRadioButton", texte=COULEURS[0]), 30,
                   "the tab %r shows no colour buttons" % ONGLET)
        p.capture("contenu", reverifier=True)
        for texte in [EXPLICATION, "Marquer le numéro d'ordre des séances"] + [
                t for t in COULEURS.values() if p.fenetre(titre=TITRE).trouver(texte=t)]:
            dans_son_groupe(p, texte)
        if bouton_coche(p) != avant["couleur_cours"]:
            raise parcours.EchecParcours("the colour buttons show %s, the settings say %s"
                                         % (bouton_coche(p), avant["couleur_cours"]))

        p.etape = "colour changed"
        nouveau = 1 if avant["couleur_cours"] != 1 else 0
        p.cliquer(p.fenetre(titre=TITRE).un(classe="TQSSkinRadioButton", texte=COULEURS[nouveau]))
        p.attendre(lambda: bouton_coche(p) == nouveau, 20, "a click leaves the colour on %s" % bouton_coche(p))
        p.capture("couleur")
        p.repondre(p.fenetre(titre=TITRE), "Fermer")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = p.lire_base()["reglages"]
        if apres["couleur_cours"] != nouveau:
            raise parcours.EchecParcours("the saved colour mode is %s, not %s" % (apres["couleur_cours"], nouveau))
        if apres["services"] != avant["services"]:
            raise parcours.EchecParcours("the saved services options changed with the colour: %s, were %s"
                                         % (apres["services"], avant["services"]))


if __name__ == "__main__":
    parcours.lancer(parcours_contenu_cours)
