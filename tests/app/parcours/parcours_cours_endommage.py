"""A base whose courses' file is damaged: 64 bytes of Exemple.CRS
overwritten with 0xFF at offset 10000, over one course. As the base opens,
a message names the file and the course (its class and teacher); nothing
edited, the base is not marked modified. Fichier > Utilitaires > Vérifier
la base: before repairing, the question names that course with what is
wrong; answered Oui, the message that follows names it again with what
became of it. Saved and read back: the course has a
possible duration, its record in the courses' file holds only what the
format allows, every course is still there, and the base's log names the
course."""

import glob
import os
import re

import parcours

DECALAGE, LONGUEUR = 10000, 64
TAILLE_COURS = 102  # a course's record in the courses' file


def message_disant(p, motif, attendus, quoi, nom):
    """The message matching motif, which must say every text of attendus
    and show no internal name; captured as nom."""
    fenetre = p.attendre_message(motif, delai=240)
    texte = p.textes_fenetre(fenetre)
    for attendu in attendus:
        if attendu not in texte:
            raise parcours.EchecParcours("%s does not say %r: %r" % (quoi, attendu, texte))
    if "Verifi" in texte or "TNetBase" in texte:
        raise parcours.EchecParcours("%s shows internal names: %r" % (quoi, texte))
    p.capture(nom)
    return fenetre


def boutons(p, fenetre):
    return [b.texte.replace("&", "") for b in fenetre.trouver() if parcours._bouton_classe(b.classe) and b.actif]


def parcours_cours_endommage():
    with parcours.Parcours("cours_endommage") as p:
        p.demarrer_affichage()
        p.preparer_base()
        crs = os.path.join(os.path.dirname(p.base), "Exemple.CRS")
        with open(crs, "r+b") as f:
            f.seek(DECALAGE)
            f.write(b"\xff" * LONGUEUR)
        avant = p.lire_base()
        parjour = avant["places_par_jour"]
        abimes = [c for c in avant["cours"] if c["duree"] > parjour]
        if len(abimes) != 1:
            raise parcours.EchecParcours("the damage touches %d courses, not one: %s" % (len(abimes), abimes))
        abime = abimes[0]
        noms = abime["ressources"].get("classes", []) + abime["ressources"].get("professeurs", [])
        if not noms:
            raise parcours.EchecParcours("the damaged course has no class or teacher to be named by: %s" % abime)
        p.noter("damaged course %s, named by %s" % (abime["numero"], noms))

        p.lancer_programme()
        p.connecter(attendre_base=False)
        p.etape = "opening"
        message = message_disant(p, r"Exemple\.CRS", noms, "the opening's message", "ouverture")
        p.repondre(message, "Fermer")
        principale = p.attendre(lambda: p._principale_ouverte(), 240, "the damaged base does not open")
        if "(modifiée)" in principale.titre:
            raise parcours.EchecParcours("the damaged base is marked modified as it opens: %r" % principale.titre)

        p.etape = "check"
        p.menu("Fichier", "Utilitaires", "Vérifier la base")
        question = message_disant(p, r"Voulez-vous la réparer", noms + ["durée impossible"],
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
        if len(apres["cours"]) != len(avant["cours"]):
            raise parcours.EchecParcours("%d courses before the repair, %d after, though none was said removed"
                                         % (len(avant["cours"]), len(apres["cours"])))
        repare = next((c for c in apres["cours"] if c["numero"] == abime["numero"]), None)
        if repare is None or not 0 < repare["duree"] <= parjour:
            raise parcours.EchecParcours("the damaged course after the repair: %s" % repare)
        # The repaired course as the saved file holds it, field by field:
        # only what the courses' format allows (kind, state, place mode,
        # booleans, family differences: bits 0 to 2, none for a simple course).
        with open(crs, "rb") as f:
            f.seek(repare["adresse"])
            o = f.read(TAILLE_COURS)
        fautes = [nom for nom, faux in (("kind", o[0] > 2), ("state", o[1] > 5), ("mobile sessions", o[16] > 1),
                                        ("family differences", o[17] & ~7 or (o[0] == 2 and o[17] != 0)),
                                        ("place mode", o[18] > 2), ("protection", o[69] > 1)) if faux]
        if fautes:
            raise parcours.EchecParcours("the repaired course's record holds values its format does not allow: %s (%s)"
                                         % (fautes, o.hex()))
        journaux = glob.glob(os.path.join(os.path.dirname(p.base), "*.LOG"))
        contenu = b"".join(open(j, "rb").read() for j in journaux)
        if not any(nom.encode("cp1252") in contenu for nom in noms):
            raise parcours.EchecParcours("the base's log does not name the repaired course (%s)" % journaux)
        p.noter("course %s repaired: %s" % (abime["numero"], repare))


if __name__ == "__main__":
    parcours.lancer(parcours_cours_endommage)
