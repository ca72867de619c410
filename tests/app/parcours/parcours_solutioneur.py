"""The solver window over a base without failures, and its setting kept.

Placement > Résoudre les échecs... opens the solver window: the sample base
has every course placed, so it counts no failure to solve, says so, and
offers no launch; "Fermer" and the two boxes answer. "Ne traiter les cours
fixes que sur le filtre de travail" ticked, the window closed and opened
again shows the box ticked (the user's setting, kept for the session: the
settings file has no place for it). Quit, the base read back still has
every course placed."""

import parcours

CLASSE = "TFicheSolutioneur"
BOITE = "Ne traiter les cours fixes que sur le filtre de travail"
AUCUN_ECHEC = "Aucun cours extrait n'est en échec dans les semaines modifiables."


def fenetre(p):
    return p.fenetre(classe=CLASSE)


def bouton(p, texte):
    return fenetre(p).un(classe="TQSbsSkinButton", texte=texte)


def boite(p, texte):
    return fenetre(p).un(classe="TQSCheckBox", texte=texte)


def ouvrir(p):
    p.etape = "solver window"
    p.menu("Placement", "Résoudre les échecs...")
    p.attendre_fenetre(classe=CLASSE, delai=60)
    p.attendre(lambda: fenetre(p).trouver(classe="TLabel", texte=AUCUN_ECHEC), 30,
               "the window does not say that there is no failure to solve")


def fermer(p):
    p.cliquer(bouton(p, "Fermer"))
    p.attendre_fermeture(classe=CLASSE, delai=60)


def parcours_solutioneur():
    with parcours.Parcours("solutioneur") as p:
        p.demarrer()
        places = sum(1 for c in p.base_initiale["cours"] if c["place"])
        ouvrir(p)
        p.capture("solutioneur")
        p.etape = "nothing to solve"
        if bouton(p, "Chercher des solutions").actif:
            raise parcours.EchecParcours("the launch is offered without a failure to solve")
        if bouton(p, "Interrompre").actif:
            raise parcours.EchecParcours("the interrupt button is enabled before any run")
        for texte in (BOITE, "Oublier les déplacements"):
            if not boite(p, texte).actif:
                raise parcours.EchecParcours("the box %r is disabled" % texte)
        if boite(p, BOITE).coche:
            raise parcours.EchecParcours("the box %r is ticked before the user ticks it" % BOITE)

        p.etape = "setting ticked"
        p.cliquer(boite(p, BOITE))
        p.attendre(lambda: boite(p, BOITE).coche, 20, "the box %r does not get ticked" % BOITE)
        fermer(p)
        ouvrir(p)
        p.capture("solutioneur-rouvert")
        if not boite(p, BOITE).coche:
            raise parcours.EchecParcours("opened again, the window does not show the setting ticked")
        fermer(p)
        p.quitter(clavier=True, reponse="Non")
        apres = sum(1 for c in p.lire_base()["cours"] if c["place"])
        if apres != places:
            raise parcours.EchecParcours("%d courses placed after the journey, %d before" % (apres, places))


if __name__ == "__main__":
    parcours.lancer(parcours_solutioneur)
