"""A planner looks for a base by its name and opens it. A copy of the
sample base named "Cherchee" lies in a folder of its own. The tool bar's
search button opens "Rechercher une base": Rechercher offered, Arrêter and
the opening not. The name field emptied: Rechercher goes off; "Cherchee"
typed: it is back. The folder chosen with "..." in the folder dialog, then
Rechercher: once the search is over, Rechercher and Annuler are offered
again, Arrêter not, and the opening waits for a chosen line. The base's line
clicked in the results: the opening is offered; clicked, it opens the copy
and closes the window. The program quit: its session names the copy as the
last base opened, and the copy read back holds the sample's courses."""

import glob
import os
import re
import shutil

import parcours

FENETRE = "TFicheRechercherBase"
NOM = "Cherchee"


def fenetre(p):
    return p.fenetre(classe=FENETRE)


def bouton(p, texte):
    return fenetre(p).un(classe="TQSbsSkinButton", texte=texte)


def etats(p):
    """Whether each of the window's buttons is enabled, by its caption."""
    return {t: bouton(p, t).actif for t in ("Rechercher", "Arrêter", "Ouvrir la base", "Annuler")}


def attendre_etats(p, attendus, pourquoi):
    p.attendre(lambda: all(etats(p)[t] == v for t, v in attendus.items()), 30,
               "%s: the buttons are %s, not %s" % (pourquoi, etats(p), attendus))


def copie_nommee(p):
    """The sample base's files copied under another name into a folder of
    their own; the copy's main file."""
    dossier = os.path.join(p.dossier, "autre")
    os.makedirs(dossier, exist_ok=True)
    for source in glob.glob(os.path.join(os.path.dirname(p.base), "Exemple.*")):
        shutil.copy2(source, os.path.join(dossier, NOM + os.path.splitext(source)[1]))
    return os.path.join(dossier, NOM + ".SMP")


def parcours_recherche_base():
    with parcours.Parcours("recherche_base") as p:
        p.demarrer()
        copie = copie_nommee(p)

        p.etape = "the search window"
        principale = p.fenetre_principale()
        p.cliquer(principale.un(classe="TQSFlatBoutonImage", predicat=lambda c: c.bulle == "Rechercher"))
        p.attendre_fenetre(classe=FENETRE, delai=30, active=True)
        p.capture("ouverte")
        attendre_etats(p, {"Rechercher": True, "Arrêter": False, "Ouvrir la base": False, "Annuler": True},
                       "as the window opens")

        p.etape = "the name"
        nom = lambda: fenetre(p).un(classe="TQSbsSkinEdit", texte=re.compile(r"\.Smp$", re.I))
        p.saisir(nom(), "", nom)
        attendre_etats(p, {"Rechercher": False}, "the name emptied")
        champ = fenetre(p).trouver(classe="TQSbsSkinEdit")[0]
        p.cliquer(champ)
        p.taper(NOM)
        attendre_etats(p, {"Rechercher": True}, "a name typed")
        p.capture("nom")

        p.etape = "the folder"
        p.cliquer(bouton(p, "..."))
        p.choisir_fichier(os.path.dirname(copie))
        p.attendre(lambda: fenetre(p).trouver(classe="TQSbsSkinEdit", texte=os.path.dirname(copie)), 30,
                   "the folder field does not show %s" % os.path.dirname(copie))

        p.etape = "the search"
        p.cliquer(bouton(p, "Rechercher"))
        p.attendre(lambda: any(t.texte.startswith("1 fichier") for t in fenetre(p).trouver(classe="TLabel")), 60,
                   "the count under the list does not tell one base found")
        attendre_etats(p, {"Rechercher": True, "Arrêter": False, "Ouvrir la base": False, "Annuler": True},
                       "the search over")
        p.capture("trouvee")

        p.etape = "the line chosen"
        liste = fenetre(p).un(classe="TListView")
        # The first line, under the column titles.
        p.cliquer((liste.rect.x + 40, liste.rect.y + 32))
        attendre_etats(p, {"Ouvrir la base": True, "Arrêter": False}, "the base's line chosen")
        p.capture("choisie")

        p.etape = "the base opened"
        p.cliquer(bouton(p, "Ouvrir la base"))
        p.attendre_fermeture(classe=FENETRE, delai=120)
        if p.ecran().fenetre(classe="TPasswordDlgSkinee"):
            p.connecter()
        p.attendre(lambda: NOM.upper() in p.fenetre_principale().titre.upper(), 240,
                   "the main window does not show the base %s" % NOM)
        p.capture("copie-ouverte")
        p.quitter(reponse="Non")

        p.etape = "the outcome"
        with open(os.path.join(p.dossier, "config", "machine.ini"), encoding="utf-8") as f:
            session = f.read()
        derniere = re.search(r'"Base 1"="([^"]*)"', session)
        if not derniere or os.path.abspath(derniere.group(1)) != os.path.abspath(copie):
            raise parcours.EchecParcours("the session's last base is %s, not the copy %s"
                                         % (derniere.group(1) if derniere else None, copie))
        cours = lambda base: sorted(c["numero"] for c in base["cours"])
        if cours(p.lire_base(copie)) != cours(p.base_initiale):
            raise parcours.EchecParcours("the copy opened does not hold the sample's courses")


if __name__ == "__main__":
    parcours.lancer(parcours_recherche_base)
