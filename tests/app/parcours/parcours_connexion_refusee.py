"""Refused logins. At start-up, three wrong passwords for SPR: each one is
refused with its message, then the program says nobody logged in and
stops, having written nothing (the base and the users base as they were).
Started again and logged in as SPR: Fichier > Changer d'utilisateur..., and
three wrong passwords again: each refused, then a message says that SPR
stays the connected user, and the main window shows the base under SPR's
name. Quit: the base as it was."""

import os
import re

import parcours

DIALOGUE = "TPasswordDlgSkinee"


def empreinte(dossier):
    """Every file of a folder with its size and date."""
    return {n: (os.stat(os.path.join(dossier, n)).st_size, os.stat(os.path.join(dossier, n)).st_mtime_ns)
            for n in sorted(os.listdir(dossier))}


def trois_refus(p, code):
    """Three attempts of code with a wrong password, each answered by its
    message, which is acknowledged."""
    for essai in range(1, 4):
        p.etape = "attempt %d" % essai
        dialogue = p.attendre_connexion()
        if essai == 1:
            p.capture("connexion")
        p.saisir(dialogue.un(nom="EditLogin"), code, lambda: p.fenetre(classe=DIALOGUE).un(nom="EditLogin"))
        p.saisir(p.fenetre(classe=DIALOGUE).un(nom="EditMotDePasse"), "faux%d" % essai,
                 lambda: p.fenetre(classe=DIALOGUE).un(nom="EditMotDePasse"))
        p.cliquer(p.fenetre(classe=DIALOGUE).un(nom="OKBtn"))
        message = p.attendre_message("Le code ou le mot de passe est incorrect")
        p.capture("refus-%d" % essai)
        p.repondre(message, "Fermer")


def parcours_connexion_refusee():
    with parcours.Parcours("connexion_refusee") as p:
        p.demarrer(connexion=False)
        dossier_base = os.path.dirname(p.base)
        avant = empreinte(dossier_base)
        trois_refus(p, "SPR")
        p.etape = "nobody logged in"
        arret = p.attendre_message("Aucun utilisateur ne s'est identifié")
        if p.ecran().fenetre(classe=DIALOGUE):
            raise parcours.EchecParcours("the login dialog stays after the third refusal")
        p.capture("personne")
        p.cliquer(arret.un(classe=re.compile("Button|Btn"), texte=re.compile("Fermer")))
        p.attendre(lambda: p.proc.poll() is not None, 60, "the program goes on with nobody logged in")
        if p.proc.returncode != 0:
            raise parcours.EchecParcours("the program stopped with status %d" % p.proc.returncode)
        p.proc = None
        if empreinte(dossier_base) != avant:
            raise parcours.EchecParcours("the base's folder changed though nobody logged in")

        p.etape = "start again"
        p.lancer_programme()
        principale = p.connecter("SPR")
        p.etape = "change of user"
        p.menu("Fichier", "Changer d'utilisateur...")
        p.attendre_fenetre_apres_question(DIALOGUE, "Non")
        trois_refus(p, "SPR")
        p.etape = "the former user stays"
        reste = p.attendre_message("SPR reste")
        p.capture("spr-reste")
        p.repondre(reste, "Fermer")
        principale = p.attendre(lambda: p._principale_ouverte(), 240, "no base opened again in the main window")
        if " SPR " not in principale.titre or "[Exemple.SMP]" not in principale.titre:
            raise parcours.EchecParcours("the main window's title %r names neither SPR nor the base"
                                         % principale.titre)
        p.capture("base-rouverte")
        p.quitter(reponse="Non")
        apres = p.lire_base()
        if len(apres["cours"]) != len(p.base_initiale["cours"]):
            raise parcours.EchecParcours("%d courses before, %d after" % (len(p.base_initiale["cours"]),
                                                                       len(apres["cours"])))


if __name__ == "__main__":
    parcours.lancer(parcours_connexion_refusee)
