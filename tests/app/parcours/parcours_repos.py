"""The program at rest: logged in on the sample base, the main window
shown and left alone, it uses less than 1 % of a core over a minute (its
own processor time read from /proc before and after). Then it still
answers: Fichier > Quitter ends it."""

import os
import time

import parcours

DUREE = 60
PLAFOND = 0.01


def temps_processeur(pid):
    """The user and system time of a process, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        champs = f.read().rsplit(")", 1)[1].split()
    # utime and stime are the 14th and 15th fields of the line, the 12th and
    # 13th after the command's closing parenthesis.
    return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")


def parcours_repos():
    with parcours.Parcours("repos") as p:
        p.demarrer()
        p.capture("fenetre-principale")
        p.eloigner_souris()
        # The start's own work done: the clock's first minute tick, the
        # lists' first painting.
        time.sleep(5)
        pid = p.proc.pid
        p.etape = "at rest"
        debut, avant = time.monotonic(), temps_processeur(pid)
        time.sleep(DUREE)
        duree, utilise = time.monotonic() - debut, temps_processeur(pid) - avant
        part = utilise / duree
        p.noter("at rest for %.1f s: %.2f s of processor time, %.2f %% of a core" % (duree, utilise, 100 * part))
        if part >= PLAFOND:
            raise parcours.EchecParcours("the program at rest uses %.2f %% of a core (less than %.0f %% expected)"
                                         % (100 * part, 100 * PLAFOND))
        p.capture("apres-repos")
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_repos)
