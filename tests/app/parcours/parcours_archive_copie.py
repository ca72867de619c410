"""The open base archived, then copied, each to the file the user names.
Fichier > Archiver la base...: a name typed in the dialog, in another
folder, writes there a zip that holds the base's files (the table files, the control file) under
their own names. Fichier > Créer une copie de la base: the name typed
writes a whole base there, which the base reader reads with the courses
of the open one; the open base stays the one open (the caption). Neither
command asks anything more, as they are specified to."""

import os
import zipfile

import parcours


def parcours_archive_copie():
    with parcours.Parcours("archive_copie") as p:
        p.demarrer()
        titre = p.fenetre_principale().titre
        ailleurs = os.path.join(p.dossier, "sauvegardes")
        os.makedirs(ailleurs)
        archive = os.path.join(ailleurs, "Exemple d'hiver.zip")
        copie = os.path.join(ailleurs, "Copie.SMP")

        p.etape = "archive"
        p.menu("Fichier", "Archiver la base...")
        p.choisir_fichier(archive)
        p.attendre(lambda: os.path.exists(archive) and zipfile.is_zipfile(archive), 120, "no archive written")
        p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the archive")
        with zipfile.ZipFile(archive) as z:
            if z.testzip() is not None:
                raise parcours.EchecParcours("the archive is damaged")
            noms = sorted(z.namelist())
        # The base's files: the control file, one file a table, a user's
        # settings, each "Exemple." and three letters.
        base = sorted(n for n in os.listdir(os.path.dirname(p.base))
                      if n.startswith("Exemple.") and len(n) == len("Exemple.SMP"))
        manquants = [n for n in base if n not in noms]
        if manquants or any("/" in n for n in noms):
            raise parcours.EchecParcours("the archive holds %s; the base's files %s" % (noms, base))
        p.noter("archive %s: %d files" % (archive, len(noms)))

        p.etape = "copy"
        p.menu("Fichier", "Créer une copie de la base")
        p.choisir_fichier(copie)
        crs = os.path.join(ailleurs, "Copie.CRS")
        p.attendre(lambda: os.path.exists(copie) and os.path.exists(crs), 120, "no copy written")
        p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the copy")
        p.capture("apres-copie")
        if p.fenetre_principale().titre != titre:
            raise parcours.EchecParcours("after the copy the caption reads %r, not %r"
                                         % (p.fenetre_principale().titre, titre))
        p.quitter(reponse="Non")

        p.etape = "the copy read back"
        lue = p.lire_base(copie)
        avant = sorted((c["matiere"], c["jour"], c["heure"], c["duree"]) for c in p.base_initiale["cours"])
        apres = sorted((c["matiere"], c["jour"], c["heure"], c["duree"]) for c in lue["cours"])
        if apres != avant:
            raise parcours.EchecParcours("the copy holds %d courses, the base %d, or others" % (len(apres), len(avant)))
        p.noter("copy %s: %d courses, as the base" % (copie, len(apres)))


if __name__ == "__main__":
    parcours.lancer(parcours_archive_copie)
