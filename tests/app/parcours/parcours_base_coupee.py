"""A base whose resources' file (Exemple.RES) lost its second half. At the
opening the first question names Exemple.RES, the file cut. Answered Oui,
the reading goes on to the partitions, whose question says that their
classes lay beyond the end of Exemple.RES, naming each lost class's
options partition (which has no name) as such, never by an empty name
between guillemets; answered Oui again, the opening
ends with a message that names Exemple.RES and says the base stays closed:
the main window shows no base. Started again and answered Annuler at the
first question: the base stays closed too. Neither run writes any of the
base's files. Every screenshot is checked, the main window without a base
whole on the screen."""

import os
import re
import time

import parcours


def empreinte(dossier):
    return {n: (os.stat(os.path.join(dossier, n)).st_size, os.stat(os.path.join(dossier, n)).st_mtime_ns)
            for n in sorted(os.listdir(dossier))}


def exiger(p, fenetre, attendus, quoi):
    texte = p.textes_fenetre(fenetre)
    for attendu in attendus:
        if attendu not in texte:
            raise parcours.EchecParcours("%s does not say %r: %r" % (quoi, attendu, texte))
    if ".PRT" in texte.replace("Exemple.PRT", ""):
        raise parcours.EchecParcours("%s names a table by its bare extension: %r" % (quoi, texte))
    if re.search(r"«\s*»", texte):
        raise parcours.EchecParcours("%s names something by an empty name: %r" % (quoi, texte))


def sans_base(p):
    p.attendre(lambda: not p._attente_affichee(), 60, "a wait window stays")
    time.sleep(1)
    principale = p.fenetre_principale()
    if "[" in principale.titre:
        raise parcours.EchecParcours("a base is open after the refusal: %r" % principale.titre)
    # Without a base the main window is laid as with one: whole on the screen.
    ecran = parcours.Rect((0, 0, p.largeur_ecran, p.hauteur_ecran))
    if not ecran.contient(principale.cadre):
        raise parcours.EchecParcours("the main window without a base %s is not whole on the screen %s"
                                     % (principale.cadre, ecran))
    if any(f.modale for f in p.ecran().affichees()):
        raise parcours.EchecParcours("a window is left open: %s" % [f.titre for f in p.ecran().affichees() if f.modale])


def parcours_base_coupee():
    with parcours.Parcours("base_coupee") as p:
        p.demarrer_affichage()
        p.preparer_base()
        dossier = os.path.dirname(p.base)
        res = os.path.join(dossier, "Exemple.RES")
        with open(res, "r+b") as f:
            f.truncate(os.path.getsize(res) // 2)
        avant = empreinte(dossier)

        p.etape = "first opening"
        p.lancer_programme()
        p.connecter(attendre_base=False)
        question = p.attendre_message(r"Exemple\.RES", delai=240)
        exiger(p, question, ["Exemple.RES", "incomplet"], "the first question")
        p.capture("question-res")
        p.repondre(question, "Oui")
        p.etape = "partitions"
        question = p.attendre_message(r"Voulez-vous poursuivre", delai=240)
        exiger(p, question, ["Exemple.RES", "coupé", "La partition des options d'une classe"],
               "the partitions' question")
        p.capture("question-partitions")
        p.repondre(question, "Oui")
        p.etape = "end of the opening"
        fin = p.attendre_message(r"reste fermée", delai=240)
        exiger(p, fin, ["Exemple.RES"], "the last message")
        p.capture("fin")
        p.repondre(fin, "Fermer")
        sans_base(p)
        p.capture("sans-base")
        p.quitter(clavier=True)

        p.etape = "second opening"
        p.lancer_programme()
        p.connecter(attendre_base=False)
        question = p.attendre_message(r"Exemple\.RES", delai=240)
        p.repondre(question, "Annuler")
        sans_base(p)
        p.capture("annulee")
        p.quitter(clavier=True)
        if empreinte(dossier) != avant:
            raise parcours.EchecParcours("the damaged base's files changed")


if __name__ == "__main__":
    parcours.lancer(parcours_base_coupee)
