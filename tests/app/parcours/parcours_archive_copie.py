"""The open base archived, then copied, each to the file the user names,
and each time the program says where it wrote it. Fichier > Archiver la
base...: a name typed in the dialog, in another folder, writes there a
zip that holds the base's files (the table files, the control file) under
their own names, and a message names that zip. Fichier > Créer une copie
de la base: the name typed, with an accent, writes a whole base there,
which the base reader reads with the courses of the open one, and a
message names the copy's base file; the open base stays the one open
(the caption)."""

import os
import re
import zipfile

import parcours


def dit_ou(p, motif, fichier):
    """The message that follows the work (its texts match motif) names the
    file written; closed by its button. Its text, on one line."""
    message = p.attendre_message(motif, 60)
    texte = p.textes_fenetre(message)
    p.capture("message-" + os.path.basename(fichier))
    # A long name may be wrapped anywhere in the message's lines.
    if re.sub(r"\s+", "", fichier) not in re.sub(r"\s+", "", texte):
        raise parcours.EchecParcours("the message %r does not name %s" % (texte, fichier))
    boutons = [c for c in message.controle.tous() if c.classe.endswith("Button") and c.actif]
    if not boutons:
        raise parcours.EchecParcours("the message %r has no button" % texte)
    p.cliquer(boutons[0])
    p.attendre(lambda: message.xid not in [f.xid for f in p.ecran().affichees()], 30, "the message stays")
    return " ".join(texte.split())


def parcours_archive_copie():
    with parcours.Parcours("archive_copie") as p:
        p.demarrer()
        titre = p.fenetre_principale().titre
        ailleurs = os.path.join(p.dossier, "sauvegardes")
        os.makedirs(ailleurs)
        archive = os.path.join(ailleurs, "Exemple d'hiver.zip")
        copie = os.path.join(ailleurs, "Copie du Lycée.SMP")

        p.etape = "archive"
        p.menu("Fichier", "Archiver la base...")
        p.choisir_fichier(archive)
        texte_archive = dit_ou(p, r"archivée", archive)
        if not (os.path.exists(archive) and zipfile.is_zipfile(archive)):
            raise parcours.EchecParcours("no archive %s after the message %r" % (archive, texte_archive))
        if p._attente_affichee():
            raise parcours.EchecParcours("a wait window stays after the archive")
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
        p.noter("archive %s: %d files; the program said %r" % (archive, len(noms), texte_archive))

        p.etape = "copy"
        p.menu("Fichier", "Créer une copie de la base")
        p.choisir_fichier(copie)
        texte_copie = dit_ou(p, r"copie de la base a été écrite", copie)
        crs = os.path.join(ailleurs, "Copie du Lycée.CRS")
        if not (os.path.exists(copie) and os.path.exists(crs)):
            raise parcours.EchecParcours("no copy %s after the message %r" % (copie, texte_copie))
        if p._attente_affichee():
            raise parcours.EchecParcours("a wait window stays after the copy")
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
        p.noter("copy %s: %d courses, as the base; the program said %r" % (copie, len(apres), texte_copie))


if __name__ == "__main__":
    parcours.lancer(parcours_archive_copie)
