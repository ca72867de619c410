"""Log in as the supervisor on the sample base: the login dialog, the code
typed, OK; the main window shows the base under the user's name. Then
Fichier > Quitter ends the program (a question to save is answered Non),
which leaves the base as it was."""

import parcours


def parcours_connexion():
    with parcours.Parcours("connexion") as p:
        p.demarrer(connexion=False)
        avant = p.base_initiale
        principale = p.connecter("SPR")
        p.capture("fenetre-principale")
        if " SPR " not in principale.titre or "[Exemple.SMP]" not in principale.titre:
            raise parcours.EchecParcours("the main window's title %r names neither the user nor the base"
                                         % principale.titre)
        p.quitter(reponse="Non")
        apres = p.lire_base()
        if len(apres["cours"]) != len(avant["cours"]):
            raise parcours.EchecParcours("%d courses before, %d after" % (len(avant["cours"]), len(apres["cours"])))


if __name__ == "__main__":
    parcours.lancer(parcours_connexion)
