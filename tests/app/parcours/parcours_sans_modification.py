"""No change, no save question. On the sample base: Fichier > Utilitaires >
Vérifier la base (no defect, the message closed), then Ctrl+Q asks only
whether to quit (answered Non, the program goes on). The base archived
(Fichier > Archiver la base..., the message that names the archive
closed) and restored under another folder
(Fichier > Récupérer une base archivée...): the restored base opens, and
Ctrl+Q asks only whether to quit (answered Oui); the restored base's files
are, byte for byte and by date, those the restore wrote."""

import os
import re

import parcours

MARQUE = "(modifiée)"


def fichiers(dossier):
    """Each file of the folder: its bytes and its modification time."""
    resultat = {}
    for nom in sorted(os.listdir(dossier)):
        chemin = os.path.join(dossier, nom)
        if os.path.isfile(chemin):
            with open(chemin, "rb") as f:
                resultat[nom] = (f.read(), os.stat(chemin).st_mtime_ns)
    return resultat


def verrouille(chemin):
    """Whether a process holds a lock on that file: the program locks the
    base it opens."""
    try:
        inode = os.stat(chemin).st_ino
        with open("/proc/locks") as f:
            return any(ligne.split()[5].endswith(":%d" % inode) for ligne in f if len(ligne.split()) > 5)
    except OSError:
        return False


def quitter_demande_seulement(p, etape):
    """Ctrl+Q on a base without change: the question is the quit's, never
    the save's; answered Non, the program goes on."""
    p.etape = etape
    titre = p.fenetre_principale().titre
    if MARQUE in titre:
        raise parcours.EchecParcours("the base is marked modified: %r" % titre)
    p.touche("ctrl+q")
    texte = p.repondre_question("Non")
    if parcours.QUESTION_ENREGISTRER in texte or parcours.QUESTION_QUITTER not in texte:
        raise parcours.EchecParcours("Ctrl+Q on a base without change asks %r" % texte)


def parcours_sans_modification():
    with parcours.Parcours("sans_modification") as p:
        p.demarrer()
        p.etape = "check"
        p.menu("Fichier", "Utilitaires", "Vérifier la base")
        message = p.attendre_message(r"aucun défaut|des défauts", delai=240)
        p.capture("verification")
        p.repondre(message, "Fermer")
        quitter_demande_seulement(p, "Ctrl+Q after the check")

        p.etape = "archive"
        archive = os.path.join(p.dossier, "archives", "Exemple.zip")
        os.makedirs(os.path.dirname(archive), exist_ok=True)
        p.menu("Fichier", "Archiver la base...")
        p.choisir_fichier(archive)
        # The program says where the archive went; the message closed.
        texte = " ".join(p.fermer_message())
        if "archivée" not in texte or not os.path.exists(archive):
            raise parcours.EchecParcours("after the archive: %r, the archive %s" % (
                texte, "written" if os.path.exists(archive) else "missing"))
        p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the archive")

        p.etape = "restore"
        restauree = os.path.join(p.dossier, "restauree", "Exemple.SMP")
        os.makedirs(os.path.dirname(restauree), exist_ok=True)
        p.menu("Fichier", "Récupérer une base archivée...")
        # The archive, then at once where its base goes.
        p.choisir_fichier(archive, titre=re.compile("archive"))
        p.choisir_fichier(restauree, titre=re.compile("base récupérée"))
        p.attendre(lambda: verrouille(restauree) and not p._attente_affichee(), 240, "the restored base does not open")
        p.capture("restauree")
        ecrits = fichiers(os.path.dirname(restauree))
        if MARQUE in p.fenetre_principale().titre:
            raise parcours.EchecParcours("the restored base is marked modified: %r" % p.fenetre_principale().titre)
        p.quitter(clavier=True, reponse="Non")
        if any(parcours.QUESTION_ENREGISTRER in q for q in p.questions):
            raise parcours.EchecParcours("Ctrl+Q after a restore asks to save: %s" % p.questions)
        if not any(parcours.QUESTION_QUITTER in q for q in p.questions):
            raise parcours.EchecParcours("Ctrl+Q after a restore did not ask whether to quit: %s" % p.questions)
        apres = fichiers(os.path.dirname(restauree))
        if apres != ecrits:
            changes = sorted(n for n in set(apres) | set(ecrits) if apres.get(n) != ecrits.get(n))
            raise parcours.EchecParcours("the restored base's files changed without a save: %s" % changes)


if __name__ == "__main__":
    parcours.lancer(parcours_sans_modification)
