"""A base without one of its tables: Exemple.PSI (the web publication's
settings) removed. As the base opens, the question "Base incomplète" names
the missing file; answered Oui, the base opens with that table empty and
no further message, marked modified (only a save writes the missing file).
Saved, the file is written again; the base then opens without a word and
reads back whole."""

import os
import time

import parcours


def sans_message(p, quoi):
    """The main window at rest with no window over it."""
    p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays")
    time.sleep(2)
    ouvertes = [f for f in p.ecran().affichees() if f.modale]
    if ouvertes:
        raise parcours.EchecParcours("%s shows a message: %s" % (quoi, [p.textes_fenetre(f) for f in ouvertes]))


def parcours_table_absente():
    with parcours.Parcours("table_absente") as p:
        p.demarrer_affichage()
        p.preparer_base()
        initiale = p.lire_base()
        psi = os.path.join(os.path.dirname(p.base), "Exemple.PSI")
        os.remove(psi)

        p.lancer_programme()
        p.connecter(attendre_base=False)
        p.etape = "opening"
        question = p.attendre_message(r"Il manque", delai=240)
        texte = p.textes_fenetre(question)
        for attendu in ("Base incomplète", "Exemple.PSI", "tables vides"):
            if attendu not in texte:
                raise parcours.EchecParcours("the question does not say %r: %r" % (attendu, texte))
        p.capture("question")
        p.repondre(question, "Oui")
        p.attendre(lambda: p._principale_ouverte(), 240, "the base without its table does not open")
        sans_message(p, "the opening")
        titre = p.fenetre_principale().titre
        if "(modifiée)" not in titre:
            raise parcours.EchecParcours("the base opened without its table is not marked modified: %r" % titre)
        p.capture("ouverte")

        p.enregistrer()
        if not os.path.exists(psi):
            raise parcours.EchecParcours("the save did not write Exemple.PSI")
        p.quitter(reponse="Non")

        p.etape = "reopening"
        p.lancer_programme()
        p.connecter()
        sans_message(p, "the reopening")
        p.capture("rouverte")
        p.quitter()
        apres = p.lire_base()
        if len(apres["cours"]) != len(initiale["cours"]):
            raise parcours.EchecParcours("%d courses before, %d after" % (len(initiale["cours"]), len(apres["cours"])))


if __name__ == "__main__":
    parcours.lancer(parcours_table_absente)
