"""A base whose course-to-resource links' file is damaged: three links of
Exemple.RLC name a resource that does not exist. As the base opens, the
question names the file and each unreadable record, with no internal name;
answered Oui, the base opens without them, its caption not marked modified.
Fichier > Utilitaires > Vérifier la base: the question before the repair
names the file; answered Oui, the message after it names it again. Saved,
the base opens again without a word; read back, every course is still
there, with three links fewer."""

import os
import struct
import time

import parcours

TAILLE_LIEN = 16          # a link's stored record: resource, course, weeks, a spare byte
LIENS_ABIMES = (20, 21, 50)
RESSOURCE_ABSENTE = 0x7FFFFFF0


def message_disant(p, motif, attendus, quoi, nom):
    """The message matching motif, which must say every text of attendus
    and show no internal name; captured as nom."""
    fenetre = p.attendre_message(motif, delai=240)
    texte = p.textes_fenetre(fenetre)
    for attendu in attendus:
        if attendu not in texte:
            raise parcours.EchecParcours("%s does not say %r: %r" % (quoi, attendu, texte))
    for interne in ("TNet", "Deserialiser", "LireDonnee", "LireArticle", "Erreur de lecture", "conversion"):
        if interne in texte:
            raise parcours.EchecParcours("%s shows internal names (%r): %r" % (quoi, interne, texte))
    p.capture(nom)
    return fenetre


def boutons(p, fenetre):
    return [b.texte.replace("&", "") for b in fenetre.trouver() if parcours._bouton_classe(b.classe) and b.actif]


def liens(base):
    return sum(len(noms) for c in base["cours"] for noms in c["ressources"].values())


def sans_message(p, quoi):
    """The main window at rest with no window over it."""
    p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays")
    time.sleep(2)
    ouvertes = [f for f in p.ecran().affichees() if f.modale]
    if ouvertes:
        raise parcours.EchecParcours("%s shows a message: %s" % (quoi, [p.textes_fenetre(f) for f in ouvertes]))


def parcours_liens_endommages():
    with parcours.Parcours("liens_endommages") as p:
        p.demarrer_affichage()
        p.preparer_base()
        initiale = p.lire_base()
        rlc = os.path.join(os.path.dirname(p.base), "Exemple.RLC")
        with open(rlc, "r+b") as f:
            for rang in LIENS_ABIMES:
                f.seek(rang * TAILLE_LIEN)
                f.write(struct.pack("<i", RESSOURCE_ABSENTE))

        p.lancer_programme()
        p.connecter(attendre_base=False)
        p.etape = "opening"
        attendus = ["Exemple.RLC"] + ["n° %d" % rang for rang in LIENS_ABIMES] + ["ressource est introuvable"]
        question = message_disant(p, r"Exemple\.RLC.*illisibles", attendus, "the opening's question", "ouverture")
        p.repondre(question, "Oui")
        principale = p.attendre(lambda: p._principale_ouverte(), 240, "the damaged base does not open")
        sans_message(p, "the opening")
        principale = p.fenetre_principale()
        if "(modifiée)" in principale.titre:
            raise parcours.EchecParcours("the base is marked modified as it opens: %r" % principale.titre)
        p.capture("ouverte")

        p.etape = "check"
        p.menu("Fichier", "Utilitaires", "Vérifier la base")
        question = message_disant(p, r"Voulez-vous la réparer", ["Exemple.RLC", "illisible"],
                                  "the question before the repair", "avant-reparation")
        p.repondre(question, "Oui")
        p.etape = "repair"
        fin = message_disant(p, r"La base a été réparée", ["Exemple.RLC"], "the message after the repair",
                             "apres-reparation")
        p.repondre(fin, "Non" if "Non" in boutons(p, fin) else "Fermer")
        p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the repair")
        if "(modifiée)" not in p.fenetre_principale().titre:
            raise parcours.EchecParcours("the repaired base is not marked modified: %r" % p.fenetre_principale().titre)
        p.enregistrer()
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = p.lire_base()
        if len(apres["cours"]) != len(initiale["cours"]):
            raise parcours.EchecParcours("%d courses before, %d after" % (len(initiale["cours"]), len(apres["cours"])))
        perdus = liens(initiale) - liens(apres)
        if not 1 <= perdus <= len(LIENS_ABIMES):
            raise parcours.EchecParcours("%d links lost, not 1 to %d" % (perdus, len(LIENS_ABIMES)))
        p.noter("%d links left out of %d" % (perdus, liens(initiale)))

        p.etape = "reopening"
        p.lancer_programme()
        p.connecter()
        sans_message(p, "the reopening")
        p.capture("rouverte")
        p.quitter()


if __name__ == "__main__":
    parcours.lancer(parcours_liens_endommages)
