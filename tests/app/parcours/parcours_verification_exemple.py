"""The sample base passes its own check: Fichier > Utilitaires > Vérifier la
base answers that it found no defect, and the base read back after the
program ends has every course where it was."""

import parcours


def places(base):
    return sorted((c["numero"], c["etat"], c.get("jour"), c.get("heure"), c["duree"]) for c in base["cours"])


def parcours_verification_exemple():
    with parcours.Parcours("verification_exemple") as p:
        p.demarrer()
        p.etape = "check"
        p.menu("Fichier", "Utilitaires", "Vérifier la base")
        message = p.attendre_message(r"aucun défaut|des défauts", delai=240)
        texte = p.textes_fenetre(message)
        p.capture("verification")
        if "aucun défaut" not in texte:
            raise parcours.EchecParcours("the sample base does not pass its own check: %r" % texte)
        p.repondre(message, "Fermer")
        p.quitter(reponse="Non")
        if places(p.lire_base()) != places(p.base_initiale):
            raise parcours.EchecParcours("the check changed the courses of the sample base")


if __name__ == "__main__":
    parcours.lancer(parcours_verification_exemple)
