"""A base the program did not open before, converted: a copy of the
sample received without its user's settings, converted through Fichier >
Utilitaires > Convertir une base... on the same week grid and saved under
a new name. The converted base opens as a first opening does, every tab's
list counting all of its elements. Read back after quitting: the
converted base has the source's records, and the settings written beside
it extract every one of them."""

import os
import shutil

import parcours
from parcours_ouverture_sans_reglages import listes_pleines

GRILLE = "Paramètrage de la grille horaire"


def convertir(p, source, cible):
    p.etape = "conversion"
    principale = p.fenetre_principale()
    p.cliquer(principale.item("Fichier"))
    fichier = p.attendre_menu(contenant="Utilitaires")
    p.capture("menu-fichier")
    p.deplacer(fichier.item("Utilitaires"))
    utilitaires = p.attendre_menu(contenant="Convertir une base...")
    p.capture("menu-utilitaires")
    p.cliquer(utilitaires.item("Convertir une base..."))
    p.choisir_fichier(source)
    p.attendre_fenetre(titre=GRILLE, delai=60, active=True)
    # The dialog offers the base's own grid: its five working days ticked.
    coches = lambda: [c.texte for c in p.fenetre(titre=GRILLE).trouver(classe="TQSCheckBox") if c.coche]
    p.attendre(lambda: len(coches()) == 5, 30, "the grid dialog ticks the days %s, not the base's five" % coches())
    p.capture("grille")
    p.cliquer(p.fenetre(titre=GRILLE).un(texte="Valider"))
    p.choisir_fichier(cible, titre="Enregistrer la base sous")
    nom = os.path.basename(cible)
    p.attendre(lambda: "[%s]" % nom in p.fenetre_principale().titre, 240, "the converted base %s does not open" % nom)
    p.noter("main window %r" % p.fenetre_principale().titre)


def parcours_conversion_sans_reglages():
    with parcours.Parcours("conversion_sans_reglages") as p:
        p.demarrer_affichage()
        p.preparer_base()
        recue = os.path.join(p.dossier, "recue")
        shutil.copytree(os.path.dirname(p.base), recue)
        os.remove(os.path.join(recue, "Exemple.SPR"))
        source = os.path.join(recue, "Exemple.SMP")
        avant = p.lire_base(source)
        p.lancer_programme()
        p.connecter()

        cible = os.path.join(recue, "Convertie.SMP")
        convertir(p, source, cible)
        listes_pleines(p, avant)
        p.quitter(reponse="Non")

        p.etape = "outcome"
        reglages = os.path.join(recue, "Convertie.SPR")
        if not os.path.exists(reglages):
            raise parcours.EchecParcours("no settings written beside the converted base")
        apres = p.lire_base(cible)
        for quoi in ("matieres", "cours"):
            if len(apres[quoi]) != len(avant[quoi]):
                raise parcours.EchecParcours("%d %s in the source, %d converted" % (len(avant[quoi]), quoi,
                                                                                   len(apres[quoi])))
        if apres["reglages"]["extraits"] != avant["reglages"]["extraits"]:
            raise parcours.EchecParcours("the converted base's settings extract %s, not every record %s"
                                         % (apres["reglages"]["extraits"], avant["reglages"]["extraits"]))
        p.noter("converted: %d courses, settings extracting %s" % (len(apres["cours"]), apres["reglages"]["extraits"]))


if __name__ == "__main__":
    parcours.lancer(parcours_conversion_sans_reglages)
