"""The teachers exported to a text file and imported back. On the teachers
tab, Fichier > Exporter en fichier texte...: the kind offered is the
teachers'; its combo box opens on a click and Escape closes the list, not
the window; "Texte (*.txt) avec un séparateur :" comes with the tab
ticked; "Exporter..." writes the file typed in the file dialog (one line a
teacher, tab-separated). A teacher added to the file, Fichier > Importer
un fichier texte... reads it with the teachers' kind and the tab
preselected and reports one teacher created and the others updated. Every
field taken off ("< Aucun"), "Exporter..." is greyed: a click on it
opens no message nor file dialog and writes nothing. The base saved: read back, it
holds the new teacher."""

import os

import parcours

EXPORT = "Exportation des données"
IMPORT = "Importation de données"


def bouton(f, texte):
    return f.un(texte=texte, classe="TQSbsSkinButton")


def parcours_echanges():
    with parcours.Parcours("echanges") as p:
        p.demarrer()
        fichier = os.path.join(p.dossier, "enseignants.txt")
        professeurs = [r["nom"] for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]]
        p.ouvrir_onglet("PROFESSEURS")

        p.etape = "export window"
        p.menu("Fichier", "Exporter en fichier texte...")
        p.attendre_fenetre(titre=EXPORT, active=True)
        p.capture("export")
        genre = p.fenetre(titre=EXPORT).un(classe="TQSbsSkinComboBox")
        if genre.texte != "Enseignants":
            raise parcours.EchecParcours("on the teachers tab the export offers %r" % genre.texte)

        p.etape = "kind combo box"
        p.cliquer(genre)
        liste = p.attendre_fenetre(classe="TQSbsPopupListBox", delai=20)
        p.capture("liste-genres")
        p.touche("Escape")
        p.attendre_fermeture(classe="TQSbsPopupListBox", delai=20)
        if not p.ecran().fenetre(titre=EXPORT):
            raise parcours.EchecParcours("Escape in the open list closed the export window")
        p.noter("the kinds' list opened at %s and closed alone" % liste.rect)

        p.etape = "separated text"
        p.cliquer(p.fenetre(titre=EXPORT).un(texte="Texte (*.txt) avec un séparateur :"))
        p.attendre(lambda: p.fenetre(titre=EXPORT).un(texte="Texte (*.txt) avec un séparateur :").coche, 20,
                   "the separated text format is not ticked")
        if not p.fenetre(titre=EXPORT).un(texte="Tabulation").coche:
            raise parcours.EchecParcours("the separated text format comes without the tab ticked")
        p.capture("texte-separe")
        p.cliquer(bouton(p.fenetre(titre=EXPORT), "Exporter..."))
        dialogue = p.choisir_fichier(fichier)
        if dialogue.titre != "Enregistrer sous":
            raise parcours.EchecParcours("the export's file dialog is titled %r" % dialogue.titre)
        textes = p.fermer_message()
        p.noter("after the export: %r" % textes)
        p.cliquer(bouton(p.fenetre(titre=EXPORT), "Fermer"))
        p.attendre_fermeture(titre=EXPORT)

        p.etape = "exported file"
        with open(fichier, encoding="cp1252", newline="") as e:
            lignes = e.read().split("\r\n")
        lignes = [l for l in lignes if l]
        cellules = [l.split("\t") for l in lignes]
        noms = sorted(c[2] for c in cellules if len(c) > 4)
        if noms != sorted(professeurs):
            raise parcours.EchecParcours("the file's lines name %s, the base's teachers are %s" % (noms, professeurs))
        # A teacher added.
        nouveau = [""] * len(cellules[0])
        nouveau[2] = "PNOUVEAU"
        cellules.append(nouveau)
        with open(fichier, "w", encoding="cp1252", newline="") as e:
            e.write("".join("\t".join(c) + "\r\n" for c in cellules))

        p.etape = "import window"
        p.menu("Fichier", "Importer un fichier texte...")
        p.choisir_fichier(fichier)
        p.attendre_fenetre(titre=IMPORT, active=True)
        p.capture("import")
        f = p.fenetre(titre=IMPORT)
        if f.un(classe="TQSbsSkinComboBox").texte != "Enseignants":
            raise parcours.EchecParcours("on the teachers tab the import offers %r" % f.un(classe="TQSbsSkinComboBox").texte)
        if not f.un(texte="Tabulation").coche:
            raise parcours.EchecParcours("the import does not read the tab-separated file with the tab")
        p.cliquer(bouton(f, "Importer"))
        p.etape = "import report"
        textes = p.fermer_message()
        p.noter("after the import: %r" % textes)
        bilan = " ".join(textes)
        if "1 enseignant créé" not in bilan or "%d enseignants mis à jour" % len(professeurs) not in bilan:
            raise parcours.EchecParcours("the import's report reads %r" % bilan)
        p.cliquer(bouton(p.fenetre(titre=IMPORT), "Fermer"))
        p.attendre_fermeture(titre=IMPORT)

        p.etape = "export without a field"
        avant = os.path.getmtime(fichier)
        p.menu("Fichier", "Exporter en fichier texte...")
        p.attendre_fenetre(titre=EXPORT, active=True)
        p.cliquer(bouton(p.fenetre(titre=EXPORT), "< Aucun"))
        p.attendre(lambda: not bouton(p.fenetre(titre=EXPORT), "Exporter...").actif, 30,
                   "with no field chosen \"Exporter...\" stays enabled")
        p.capture("aucun-champ")
        fenetres = {f.xid for f in p.ecran().affichees()}
        p.cliquer(bouton(p.fenetre(titre=EXPORT), "Exporter..."))
        # The click on the greyed button is followed by one on "Tous >":
        # the window takes that one (the fields back, "Exporter..." enabled)
        # once it has had the first, unless the first opened a window.
        p.cliquer(bouton(p.fenetre(titre=EXPORT), "Tous >"))

        def apres_les_clics():
            e = p.ecran()
            nouvelles = [f for f in e.affichees() if f.xid not in fenetres]
            if nouvelles:
                return nouvelles
            return bouton(e.fenetre(titre=EXPORT), "Exporter...").actif

        nouvelles = p.attendre(apres_les_clics, 30, "\"Tous >\" does not choose the fields again")
        if nouvelles is not True:
            p.capture("clic-bouton-grise")
            raise parcours.EchecParcours("a click on the greyed \"Exporter...\" opens %r" % nouvelles)
        if os.path.getmtime(fichier) != avant:
            raise parcours.EchecParcours("a click on the greyed \"Exporter...\" wrote the file")
        # The format changed: the window may offer to save it.
        p.fermer_sans_enregistrer(EXPORT)

        p.enregistrer()
        p.quitter(reponse="Non")
        apres = {r["nom"]: r for r in p.lire_base()["ressources"]["professeurs"]}
        if "PNOUVEAU" not in apres:
            raise parcours.EchecParcours("the imported teacher is not in the saved base")
        if sorted(n for n in apres if n) != sorted(professeurs + ["PNOUVEAU"]):
            raise parcours.EchecParcours("after the import the base's teachers are %s" % sorted(apres))


if __name__ == "__main__":
    parcours.lancer(parcours_echanges)
