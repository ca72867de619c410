"""Every course unplaced (État > Dépositionner > les cours extraits), then
placed again by the calculation window (Placement > Lancer un placement
automatique..., "Lancer le calcul"): its counters show nothing placed
before the run; once the run ends the window idles (its program uses less
than 5 % of a core over 20 seconds) and "Fermer" closes it. The base
saved: read back, at least nine courses in ten of those the sample base
had placed are placed again."""

import os
import time

import parcours

TITRE = "Calcul automatique des emplois du temps"


def compteur(p, ligne, colonne):
    """The value the calculation window's progress box shows on a row
    ("Tous les cours :") under a heading ("Placés")."""
    f = p.fenetre(titre=TITRE)
    entete = f.un(classe="TLabel", texte=colonne)
    titre = f.un(classe="TLabel", texte=ligne)
    for c in f.trouver(classe="TLabel"):
        if abs(c.centre[0] - entete.centre[0]) < 10 and abs(c.centre[1] - titre.centre[1]) < 6 and c is not titre:
            return c.texte.strip()
    raise parcours.EchecParcours("the calculation window shows no %r under %r" % (ligne, colonne))


def bouton(p, texte):
    return p.fenetre(titre=TITRE).un(texte=texte, classe="TQSbsSkinButton")


def temps_processeur(pid):
    with open("/proc/%d/stat" % pid) as f:
        champs = f.read().rsplit(")", 1)[1].split()
    return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")


def parcours_calcul():
    with parcours.Parcours("calcul") as p:
        p.demarrer()
        places_avant = sum(1 for c in p.base_initiale["cours"] if c["place"])
        p.ouvrir_onglet("COURS")
        p.etape = "unplace"
        p.menu("État", "Dépositionner", "les cours extraits")
        time.sleep(1)
        question = p._question("Oui")
        if question:
            p.capture("question-depositionner")
            p.cliquer(question[1])
        p.capture("depositionnes")

        p.etape = "calculation window"
        p.menu("Placement", "Lancer un placement automatique...")
        p.attendre_fenetre(titre=TITRE, delai=60)
        p.capture("fenetre-calcul")
        if compteur(p, "Tous les cours :", "Placés").replace(" ", "") not in ("0h00", "0"):
            raise parcours.EchecParcours("before the run the window counts %r placed: the courses were not unplaced"
                                         % compteur(p, "Tous les cours :", "Placés"))
        p.cliquer(bouton(p, "Lancer le calcul"))
        p.etape = "calculation"
        p.attendre(lambda: bouton(p, "Arrêter le calcul").actif or bouton(p, "Lancer le calcul").actif, 30,
                   "the run does not start")
        p.attendre(lambda: bouton(p, "Lancer le calcul").actif and not bouton(p, "Arrêter le calcul").actif, 600,
                   "the run does not end")
        p.capture("calcul-fini")
        p.etape = "window at rest after the run"
        time.sleep(2)
        debut, avant = time.monotonic(), temps_processeur(p.proc.pid)
        time.sleep(20)
        part = (temps_processeur(p.proc.pid) - avant) / (time.monotonic() - debut)
        p.noter("after the run: %.2f %% of a core" % (100 * part))
        if part > 0.05:
            raise parcours.EchecParcours("after the run the program uses %.1f %% of a core" % (100 * part))
        p.cliquer(bouton(p, "Fermer"))
        p.attendre_fermeture(titre=TITRE, delai=60)
        p.enregistrer()
        p.quitter(reponse="Non")
        places = sum(1 for c in p.lire_base()["cours"] if c["place"])
        p.noter("%d courses placed before, %d after the run" % (places_avant, places))
        if places < 0.9 * places_avant:
            raise parcours.EchecParcours("%d courses placed after the run, %d before" % (places, places_avant))


if __name__ == "__main__":
    parcours.lancer(parcours_calcul)
