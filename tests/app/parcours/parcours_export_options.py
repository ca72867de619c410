"""The export's settings chained in its window, then written. On the
teachers tab, Fichier > Exporter en fichier texte...: "Texte (*.txt) avec
un séparateur :" enables the separators, "Virgule" is chosen and "Noms des
champs en première ligne" ticked. "Fichier dBase (*.dbf)" disables the
separators and hides the first line's box; the separated text chosen
again, the comma is still the separator and the box is shown ticked
again. "< Aucun" disables "< Aucun" and "Exporter...", "Tous >" enables
them again. "Exporter..." writes the file typed in the file dialog: its
first line names the fields, and its lines are comma-separated, one a
teacher of the base."""

import os

import parcours
from parcours_echanges import EXPORT, bouton

SEPARE = "Texte (*.txt) avec un séparateur :"
DBASE = "Fichier dBase (*.dbf)"
VIRGULE = "Virgule"
TABULATION = "Tabulation"
ENTETE = "Noms des champs en première ligne"


def parcours_export_options():
    with parcours.Parcours("export_options") as p:
        p.demarrer()
        fichier = os.path.join(p.dossier, "enseignants.txt")
        professeurs = [r["nom"] for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]]
        p.ouvrir_onglet("PROFESSEURS")
        fiche = lambda: p.fenetre(titre=EXPORT)
        controle = lambda texte: fiche().un(texte=texte)
        cachee = lambda texte: not fiche().trouver(texte=texte)

        p.etape = "export window"
        p.menu("Fichier", "Exporter en fichier texte...")
        p.attendre_fenetre(titre=EXPORT, active=True)

        p.etape = "separated by commas"
        p.cliquer(controle(SEPARE))
        p.attendre(lambda: controle(SEPARE).coche and controle(VIRGULE).actif, 20,
                   "the separated text does not enable its separators")
        p.cliquer(controle(VIRGULE))
        p.attendre(lambda: controle(VIRGULE).coche and not controle(TABULATION).coche, 20, "the comma is not chosen")
        p.cliquer(controle(ENTETE))
        p.attendre(lambda: controle(ENTETE).coche, 20, "the first line's box is not ticked")
        p.capture("virgule")

        p.etape = "dBase"
        p.cliquer(controle(DBASE))
        p.attendre(lambda: controle(DBASE).coche and not controle(VIRGULE).actif, 20,
                   "dBase does not disable the separators")
        if not cachee(ENTETE):
            raise parcours.EchecParcours("dBase shows the first line's box")
        p.capture("dbase")

        p.etape = "separated again"
        p.cliquer(controle(SEPARE))
        p.attendre(lambda: controle(SEPARE).coche and controle(VIRGULE).actif, 20,
                   "the separated text chosen again does not enable its separators")
        if not controle(VIRGULE).coche or controle(TABULATION).coche:
            raise parcours.EchecParcours("the separated text chosen again has lost the comma")
        if not controle(ENTETE).coche:
            raise parcours.EchecParcours("the first line's box comes back unticked")
        p.capture("separe-retrouve")

        p.etape = "fields"
        p.cliquer(bouton(fiche(), "< Aucun"))
        p.attendre(lambda: not bouton(fiche(), "Exporter...").actif and not bouton(fiche(), "< Aucun").actif, 20,
                   "no field left, the export stays enabled")
        p.capture("aucun")
        p.cliquer(bouton(fiche(), "Tous >"))
        p.attendre(lambda: bouton(fiche(), "Exporter...").actif and bouton(fiche(), "< Aucun").actif, 20,
                   "every field chosen, the export stays disabled")
        if not controle(VIRGULE).coche or not controle(ENTETE).coche:
            raise parcours.EchecParcours("choosing the fields changed the separator or the first line's box")
        p.capture("tous")

        p.etape = "export"
        p.cliquer(bouton(fiche(), "Exporter..."))
        p.choisir_fichier(fichier)
        p.noter("after the export: %r" % p.fermer_message())
        p.fermer_sans_enregistrer(EXPORT)

        p.etape = "exported file"
        with open(fichier, encoding="cp1252", newline="") as e:
            lignes = [l for l in e.read().split("\r\n") if l]
        entete = lignes[0].split(",")
        if "Nom" not in [c.strip('"') for c in entete]:
            raise parcours.EchecParcours("the file's first line does not name the fields: %r" % lignes[0])
        colonne = [c.strip('"') for c in entete].index("Nom")
        noms = sorted(l.split(",")[colonne].strip('"') for l in lignes[1:])
        if noms != sorted(professeurs):
            raise parcours.EchecParcours("the file's comma-separated lines name %s, the base's teachers are %s"
                                         % (noms, sorted(professeurs)))
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_export_options)
