"""The lunch-break page of the settings (Paramètres > Pause du déjeuner) on
the sample base, whose break is kept for the teachers and the classes:
"aux classes et à leurs parties" unticked keeps the break for the teachers
(the service's length and the end bar stay); "aux professeurs" unticked
too turns the break off (the length disabled, the end bar gone); ticked
again, the break comes back for the teachers alone. The settings window
closed and the page opened again, it shows the break as stored; the base
saved and read back keeps the break for the teachers only."""

import re

import parcours

TITRE = "Paramètres"
ENSEIGNANTS = "aux professeurs"
CLASSES = "aux classes et à leurs parties"


def page(p):
    return p.fenetre(titre=TITRE)


def etat(p):
    """The two boxes' ticks, the length's enabling, the bars shown (the
    start bar, and the end bar while the break is kept)."""
    f = page(p)
    barres = [c for c in f.trouver(classe="TPanel") if c.rect.h == 5]
    return (f.un(classe="TQSSkinCheckBox", texte=ENSEIGNANTS).coche,
            f.un(classe="TQSSkinCheckBox", texte=CLASSES).coche,
            f.un(classe="TQSbsSkinComboBox").actif, len(barres))


def attendre_etat(p, attendu, message):
    p.attendre(lambda: etat(p) == attendu, 30, "%s: %s instead of %s" % (message, etat(p), attendu))


def ouvrir_page(p, attendu, message):
    """The page opened from the menu, showing the break `attendu`."""
    p.menu("Paramètres", re.compile(r"^\s*Pause du déjeuner\s*$"))
    p.attendre_fenetre(titre=TITRE, delai=60)
    attendre_etat(p, attendu, message)


def cliquer_case(p, texte, attendu, message):
    p.cliquer(page(p).un(classe="TQSSkinCheckBox", texte=texte))
    attendre_etat(p, attendu, message)


def fermer_page(p):
    p.cliquer(page(p).un(classe="TQSbsSkinButton", texte="Fermer"))
    p.attendre_fermeture(titre=TITRE, delai=60)


def parcours_pause_dejeuner():
    with parcours.Parcours("pause_dejeuner") as p:
        p.demarrer()
        pause = p.base_initiale["pause_dejeuner"]
        p.noter("the sample's break: %s" % pause)
        if not pause["active"] or pause["genres"] & 1 == 0 or pause["genres"] & 4 == 0:
            raise parcours.EchecParcours("the sample base keeps no break for both teachers and classes: %s" % pause)

        p.etape = "lunch-break page"
        ouvrir_page(p, (True, True, True, 2), "the page does not show the stored break")
        p.capture("pause-ouverte")

        p.etape = "classes unticked"
        cliquer_case(p, CLASSES, (True, False, True, 2), "the break for the teachers alone")
        p.etape = "teachers unticked"
        cliquer_case(p, ENSEIGNANTS, (False, False, False, 1), "the break off")
        p.capture("pause-arretee")
        p.etape = "teachers ticked"
        cliquer_case(p, ENSEIGNANTS, (True, False, True, 2), "the break back for the teachers")

        p.etape = "page closed and opened again"
        fermer_page(p)
        ouvrir_page(p, (True, False, True, 2), "the page opened again does not show the break as stored")
        p.capture("pause-rouverte")
        fermer_page(p)

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        lue = p.lire_base()["pause_dejeuner"]
        p.noter("saved break: %s" % lue)
        if not lue["active"] or lue["genres"] != 1:
            raise parcours.EchecParcours("the saved base does not keep the break for the teachers alone: %s" % lue)


if __name__ == "__main__":
    parcours.lancer(parcours_pause_dejeuner)
