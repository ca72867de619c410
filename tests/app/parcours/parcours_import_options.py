"""A comma-separated file with its fields' names first imported after its
settings are chained in the import window. On the teachers tab the
teachers are exported as comma-separated text with the fields' names on
the first line, and a teacher is added to the file. Fichier > Importer un
fichier texte...: "Virgule" chosen unticks "Tabulation"; "Ignorer la
première ligne" ticked keeps the comma (the preview is rebuilt at each
change); "Importer" reports one teacher created and the others updated;
closed, the window asks whether to save its changed format ("Non"). The
base saved: read back, it holds the new teacher, and no teacher named
after the first line's names."""

import os

import parcours
from parcours_echanges import EXPORT, IMPORT, bouton
from parcours_export_options import ENTETE as ENTETE_EXPORT, SEPARE, TABULATION, VIRGULE

ENTETE_IMPORT = "Ignorer la première ligne"


def parcours_import_options():
    with parcours.Parcours("import_options") as p:
        p.demarrer()
        fichier = os.path.join(p.dossier, "enseignants.csv")
        professeurs = [r["nom"] for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]]
        p.ouvrir_onglet("PROFESSEURS")

        p.etape = "export"
        p.menu("Fichier", "Exporter en fichier texte...")
        p.attendre_fenetre(titre=EXPORT, active=True)
        export = lambda: p.fenetre(titre=EXPORT)
        p.cliquer(export().un(texte=SEPARE))
        p.attendre(lambda: export().un(texte=VIRGULE).actif, 20, "the separators stay disabled")
        p.cliquer(export().un(texte=VIRGULE))
        p.attendre(lambda: export().un(texte=VIRGULE).coche, 20, "the comma is not chosen")
        p.cliquer(export().un(texte=ENTETE_EXPORT))
        p.attendre(lambda: export().un(texte=ENTETE_EXPORT).coche, 20, "the first line's box is not ticked")
        p.cliquer(bouton(export(), "Exporter..."))
        p.choisir_fichier(fichier)
        p.fermer_message()
        p.fermer_sans_enregistrer(EXPORT)

        p.etape = "file"
        with open(fichier, encoding="cp1252", newline="") as e:
            lignes = [l for l in e.read().split("\r\n") if l]
        noms_champs = lignes[0].split(",")
        colonne = [c.strip('"') for c in noms_champs].index("Nom")
        nouveau = [""] * len(noms_champs)
        nouveau[colonne] = "PNOUVEAU"
        with open(fichier, "a", encoding="cp1252", newline="") as e:
            e.write(",".join(nouveau) + "\r\n")

        p.etape = "import window"
        p.menu("Fichier", "Importer un fichier texte...")
        p.choisir_fichier(fichier)
        p.attendre_fenetre(titre=IMPORT, active=True)
        fiche = lambda: p.fenetre(titre=IMPORT)
        p.capture("import")
        p.cliquer(fiche().un(texte=VIRGULE))
        p.attendre(lambda: fiche().un(texte=VIRGULE).coche and not fiche().un(texte=TABULATION).coche, 20,
                   "the comma is not chosen in the import")
        if not fiche().un(texte=ENTETE_IMPORT).coche:
            p.cliquer(fiche().un(texte=ENTETE_IMPORT))
        p.attendre(lambda: fiche().un(texte=ENTETE_IMPORT).coche, 20, "the first line's box is not ticked")
        p.capture("virgule-entete")
        if not fiche().un(texte=VIRGULE).coche or fiche().un(texte=TABULATION).coche:
            raise parcours.EchecParcours("ticking the first line's box lost the comma")

        p.etape = "import"
        p.cliquer(bouton(fiche(), "Importer"))
        bilan = " ".join(p.fermer_message())
        p.noter("after the import: %r" % bilan)
        if "1 enseignant créé" not in bilan or "%d enseignants mis à jour" % len(professeurs) not in bilan:
            raise parcours.EchecParcours("the import's report reads %r" % bilan)
        # The window hides first, then asks about its changed format.
        p.cliquer(bouton(fiche(), "Fermer"))
        p.repondre_question("Non", texte="format d'import")
        p.attendre_fermeture(titre=IMPORT)

        p.enregistrer()
        p.quitter(reponse="Non")
        apres = sorted(r["nom"] for r in p.lire_base()["ressources"]["professeurs"] if r["nom"])
        if apres != sorted(professeurs + ["PNOUVEAU"]):
            raise parcours.EchecParcours("after the import the base's teachers are %s" % apres)


if __name__ == "__main__":
    parcours.lancer(parcours_import_options)
