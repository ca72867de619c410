"""A course whose stored place mode is impossible (7, where the program
writes 0 to 2) in Exemple.CRS. As the base opens, a message names the file
and the course with "mode de placement impossible" and asks for a repair;
the base is not marked modified. Fichier > Utilitaires > Vérifier la base
finds the same defect and names the course; answered Oui, the message after
the repair names it again. Saved and read back, every course has a possible
place mode, and the base opens again without a word."""

import os
import time

import parcours

TAILLE_COURS = 102
OCTET_MODE = 18
RANG = 5


def message_disant(p, motif, attendus, quoi, nom):
    fenetre = p.attendre_message(motif, delai=240)
    texte = p.textes_fenetre(fenetre)
    for attendu in attendus:
        if attendu not in texte:
            raise parcours.EchecParcours("%s does not say %r: %r" % (quoi, attendu, texte))
    p.capture(nom)
    return fenetre


def boutons(p, fenetre):
    return [b.texte.replace("&", "") for b in fenetre.trouver() if parcours._bouton_classe(b.classe) and b.actif]


def sans_message(p, quoi):
    p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays")
    time.sleep(2)
    ouvertes = [f for f in p.ecran().affichees() if f.modale]
    if ouvertes:
        raise parcours.EchecParcours("%s shows a message: %s" % (quoi, [p.textes_fenetre(f) for f in ouvertes]))


def parcours_mode_placement():
    with parcours.Parcours("mode_placement") as p:
        p.demarrer_affichage()
        p.preparer_base()
        initiale = p.lire_base()
        cible = next((c for c in initiale["cours"] if c["adresse"] == RANG * TAILLE_COURS), None)
        if cible is None:
            raise parcours.EchecParcours("no course at slot %d" % RANG)
        noms = cible["ressources"].get("classes", []) + cible["ressources"].get("professeurs", [])
        if not noms:
            raise parcours.EchecParcours("the course has no class or teacher to be named by: %s" % cible)
        crs = os.path.join(os.path.dirname(p.base), "Exemple.CRS")
        with open(crs, "r+b") as f:
            f.seek(RANG * TAILLE_COURS + OCTET_MODE)
            f.write(bytes([7]))
        p.noter("course %s given the place mode 7, named by %s" % (cible["numero"], noms))

        p.lancer_programme()
        p.connecter(attendre_base=False)
        p.etape = "opening"
        message = message_disant(p, r"Exemple\.CRS", noms + ["mode de placement impossible", "Réparez la base"],
                                 "the opening's message", "ouverture")
        p.repondre(message, "Fermer")
        p.attendre(lambda: p._principale_ouverte(), 240, "the base does not open")
        sans_message(p, "the opening")
        titre = p.fenetre_principale().titre
        if "(modifiée)" in titre:
            raise parcours.EchecParcours("the base is marked modified as it opens: %r" % titre)

        p.etape = "check"
        p.menu("Fichier", "Utilitaires", "Vérifier la base")
        question = message_disant(p, r"Voulez-vous la réparer", noms + ["mode de placement impossible"],
                                  "the question before the repair", "avant-reparation")
        p.repondre(question, "Oui")
        p.etape = "repair"
        fin = message_disant(p, r"La base a été réparée", noms, "the message after the repair", "apres-reparation")
        p.repondre(fin, "Non" if "Non" in boutons(p, fin) else "Fermer")
        p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the repair")
        p.enregistrer()
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = p.lire_base()
        if len(apres["cours"]) != len(initiale["cours"]):
            raise parcours.EchecParcours("%d courses before, %d after" % (len(initiale["cours"]), len(apres["cours"])))
        impossibles = [c for c in apres["cours"] if c["mode_placement"] > 2]
        if impossibles:
            raise parcours.EchecParcours("place modes still impossible after the repair: %s" % impossibles)

        p.etape = "reopening"
        p.lancer_programme()
        p.connecter()
        sans_message(p, "the reopening")
        p.capture("rouverte")
        p.quitter()


if __name__ == "__main__":
    parcours.lancer(parcours_mode_placement)
