"""A base whose resources' file (Exemple.RES) lost its second half. At the
opening the one question names Exemple.RES, the file cut, and says that
the records it held beyond the cut are lost with the records of other
files that point at them. Answered Oui, the base opens with no other
question (the partitions of the lost classes, the links to the lost
resources go with them, unasked); quit without saving, the base's files
are as they were (the user's settings are written as it closes). Started
again and answered Annuler at the question: the base stays closed, the
main window without a base whole on the screen, and no file of the base
is written. Every screenshot is checked."""

import os
import re
import time

import parcours


def empreinte(dossier, sauf=()):
    return {n: (os.stat(os.path.join(dossier, n)).st_size, os.stat(os.path.join(dossier, n)).st_mtime_ns)
            for n in sorted(os.listdir(dossier)) if n not in sauf}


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
        exiger(p, question, ["Exemple.RES", "incomplet", "coupé", "renvoient"], "the question")
        p.capture("question-res")
        p.repondre(question, "Oui")
        p.etape = "opening read on"

        def ouverte():
            autres = [f.titre for f in p.ecran().affichees()
                      if f.modale and "Patience" not in f.classe and "Attente" not in f.classe]
            if autres:
                raise parcours.EchecParcours("another question at the opening: %s" % autres)
            return p._principale_ouverte()

        p.attendre(ouverte, 240, "the cut base does not open")
        p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the opening")
        p.capture("ouverte")
        p.quitter(clavier=True, reponse="Non")
        # The user's settings are written as the base closes; nothing else.
        if empreinte(dossier, ["Exemple.SPR"]) != {n: e for n, e in avant.items() if n != "Exemple.SPR"}:
            raise parcours.EchecParcours("the damaged base's files changed without a save")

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
