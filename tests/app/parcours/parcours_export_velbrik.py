"""The export to Velbrik by hand, into a folder typed in its dialog, with
both answers to its closing question. Fichier > Exporter vers Velbrik...:
the dialog's folder field takes the folder typed in it; "Exporter" writes
the 19 tables there and none beside the base; the question about the
groups the export created comes as a question (its radio buttons, "Valider"
and "Annuler"), not as an information with "Fermer". Once it is answered
the screen is repainted: the dialog is gone and where it stood the main
window shows again as it was before the export (no stale copy of the menu
bar or of the dialog). First answer "Les supprimer": the saved base holds
the groups it held before. Then, the program started again, an export into
another folder answered "Les garder dans la base": the saved base holds the
groups "_GR_nnnnn" the export created besides."""

import os
import re
import threading

import parcours

FICHE = "TFicheExportManuelVelbrik"
MENU = "Exporter vers Velbrik..."
QUESTION = "Que faut-il en faire"
GARDER = "Les garder dans la base"
SUPPRIMER = "Les supprimer"
TABLES = ["MATIERE", "CIVILITE", "DISCIPLINE", "PONDERATION", "PROFESSEUR", "GROUPE", "CLASSE", "PARTITION",
          "PARTIE", "SALLE", "RELATIONRESSOURCE", "COURS", "RELATIONCOURS", "JOURFERIE", "CONSTANTE",
          "LIBELLEHEURE", "LIEU", "PAYS", "ELEVE"]
# Of the pixels where the dialog stood, at most this share may differ from
# the main window before the export (a clock, a caret...).
ECART_ADMIS = 0.02
# The screenshots while the export works: one every PAS_PRISES seconds, from
# DEBUT_PRISES seconds after the click on "Exporter" (the program has taken
# the click by then).
PAS_PRISES, DEBUT_PRISES = 0.2, 1.0
# The height of a dialog's title band, drawn by the program at its top.
HAUTEUR_BANDE = 18


def fichiers_velbrik(dossier):
    return sorted(n for n in os.listdir(dossier) if re.fullmatch(r"OWK_.*\.DBF", n, re.I))


def groupes(base):
    return sorted(r["nom"] for r in base["ressources"].get("groupes", []))


def part_differente(avant, apres, rect):
    """The share of the pixels of rect (on the screen) that differ between
    two screenshots."""
    boite = (max(rect.x, 0), max(rect.y, 0), min(rect.droite, avant.width), min(rect.bas, avant.height))
    a = avant.crop(boite).convert("RGB").getdata()
    b = apres.crop(boite).convert("RGB").getdata()
    total = len(a)
    differents = sum(1 for x, y in zip(a, b) if max(abs(x[i] - y[i]) for i in range(3)) > 24)
    return differents / max(total, 1)


def part_restee(avant, dialogue, image, rect, exclu=None):
    """The share of the pixels of rect that show the dialog's picture where
    it differs from the screen before the dialog opened; the pixels of the
    rect `exclu` are left out (a window that may stand there since)."""
    boite = (max(rect.x, 0), max(rect.y, 0), min(rect.droite, avant.width), min(rect.bas, avant.height))
    images = [x.crop(boite).convert("RGB") for x in (avant, dialogue, image)]
    if exclu is not None:
        trou = (exclu.x - boite[0], exclu.y - boite[1], exclu.droite - boite[0], exclu.bas - boite[1])
        for x in images:
            x.paste((0, 0, 0), trou)
    a, d, i = (x.getdata() for x in images)
    distincts = restes = 0
    for pa, pd, pi in zip(a, d, i):
        if max(abs(pa[k] - pd[k]) for k in range(3)) > 24:
            distincts += 1
            if max(abs(pi[k] - pd[k]) for k in range(3)) <= 8:
                restes += 1
    return restes / max(distincts, 1)


class Prises:
    """Screenshots every PAS_PRISES seconds while the program is busy (it
    does not describe its screen then), from DEBUT_PRISES seconds on."""

    def __init__(self, p, prefixe):
        self.p, self.prefixe = p, prefixe
        self.fin = threading.Event()
        self.images = []
        self.fil = threading.Thread(target=self._prendre, daemon=True)
        self.fil.start()

    def _prendre(self):
        from PIL import ImageGrab
        numero = 0
        while not self.fin.wait(PAS_PRISES):
            numero += 1
            if numero * PAS_PRISES < DEBUT_PRISES * self.p.lent:
                continue
            image = ImageGrab.grab(xdisplay=self.p.affichage)
            image.save("%s-%02d.png" % (self.prefixe, numero))
            self.images.append((numero, image))

    def arreter(self):
        self.fin.set()
        self.fil.join(30)
        return self.images


def question_groupes(p):
    for f in p.ecran().affichees():
        if f.modale and f.controle and QUESTION in p.textes_fenetre(f) and p.carte_x(f.xid):
            return f
    return None


def exporter(p, dossier, reponse, nom):
    """The export by hand into `dossier` (typed in the dialog), the question
    answered `reponse`; checks the screen once it is back at rest."""
    p.etape = "rest before the export " + nom
    p.eloigner_souris()
    avant = p.capture("avant-" + nom)
    p.etape = "dialog " + nom
    p.menu("Fichier", MENU)
    fiche = p.attendre_fenetre(classe=FICHE, active=True)
    dialogue_seul = p.capture("dialogue-" + nom)
    lieu = fiche.rect
    champ = lambda: p.fenetre(classe=FICHE).un(nom="EditRepertoire")
    p.saisir(champ(), dossier, champ)
    p.attendre(lambda: champ().texte == dossier, 20, "the folder field does not take %r" % dossier)
    p.capture("dossier-" + nom)
    p.cliquer(p.fenetre(classe=FICHE).un(nom="BtnValider"))

    p.etape = "question " + nom
    pendant = Prises(p, os.path.join(p.ecrans, "pendant-" + nom))
    try:
        question = p.attendre(lambda: question_groupes(p), 120, "no question about the export's groups")
    finally:
        images = pendant.arreter()
    # While the export works the dialog leaves the screen (on a loaded
    # machine its place may take a few screenshots to be painted again) and
    # does not come back.
    # Read on the dialog's title band: the list under the dialog changes
    # while the export works (the courses split by week, then put back), and
    # its light rows can match the dialog's background pixel for pixel.
    bande = parcours.Rect((lieu.x, lieu.y, lieu.l, HAUTEUR_BANDE))
    # The last screenshots may already hold the question, which can stand
    # where the dialog stood: its frame is left out of the comparison.
    restes = [(numero, part_restee(avant, dialogue_seul, image, bande, question.cadre)) for numero, image in images]
    partie = next((i for i, (_, r) in enumerate(restes) if r <= ECART_ADMIS), None)
    if restes and partie is None:
        numero, r = restes[-1]
        raise parcours.EchecParcours("the export's dialog stays on the screen while the export works "
                                     "(%.0f %% of its pixels %.1f s after the click; pendant-%s-%02d.png)"
                                     % (100 * r, numero * PAS_PRISES, nom, numero))
    for numero, r in restes[partie or 0:]:
        if r > ECART_ADMIS:
            raise parcours.EchecParcours("the export's dialog shows again on the screen %.1f s after the click "
                                         "(%.0f %% of its pixels; pendant-%s-%02d.png)"
                                         % (numero * PAS_PRISES, 100 * r, nom, numero))
    p.noter("%d screenshots while the export worked: the dialog gone from screenshot %d on"
            % (len(images), (partie or 0) + 1))
    p.capture("question-" + nom)
    textes = p.textes_fenetre(question)
    p.noter("question %r: %r" % (question.titre, textes))
    if p.ecran().fenetre(classe=FICHE):
        raise parcours.EchecParcours("the groups' question comes over the export's dialog still shown")
    if not textes.startswith("Confirmation"):
        raise parcours.EchecParcours("the groups' question is not a question: %r" % textes)
    boutons = sorted(b.texte.strip().replace("&", "") for b in question.controle.tous()
                     if parcours._bouton_classe(b.classe) and b.affiche and b.texte.strip())
    if boutons != ["Annuler", "Valider"]:
        raise parcours.EchecParcours("the groups' question offers the buttons %s" % boutons)
    # The options' texts are labels beside their radio buttons, in the same order.
    def radio(texte):
        f = p.ecran().par_xid(question.xid)
        radios = sorted((c for c in f.controle.tous() if c.classe == "TQSSkinRadioButton"), key=lambda c: c.rect.y)
        if len(radios) != 2:
            raise parcours.EchecParcours("the groups' question has %d radio buttons" % len(radios))
        return radios[[GARDER, SUPPRIMER].index(texte)]
    if not radio(GARDER).coche or radio(SUPPRIMER).coche:
        raise parcours.EchecParcours("keeping the groups is not the choice at first")
    if reponse == SUPPRIMER:
        p.cliquer(p.ecran().par_xid(question.xid).un(texte=SUPPRIMER))
        p.attendre(lambda: radio(SUPPRIMER).coche and not radio(GARDER).coche, 20, "%r is not chosen" % SUPPRIMER)
        p.capture("choix-" + nom)
    p.repondre(question, "Valider")

    p.etape = "after the export " + nom
    p.attendre(lambda: not p._attente_affichee(), 120, "a wait window stays after the export")
    p.eloigner_souris()
    apres = p.capture("apres-" + nom)
    if p.ecran().fenetre(classe=FICHE):
        raise parcours.EchecParcours("the export's dialog is still shown after the export")
    ecart = part_differente(avant, apres, lieu)
    p.noter("where the dialog stood %.1f %% of the pixels differ from before the export" % (100 * ecart))
    if ecart > ECART_ADMIS:
        raise parcours.EchecParcours("the screen is not repainted where the dialog stood: %.1f %% of its pixels "
                                     "differ from the main window before the export" % (100 * ecart))


def parcours_export_velbrik():
    with parcours.Parcours("export_velbrik") as p:
        p.demarrer()
        dossier_base = os.path.dirname(p.base)
        groupes_avant = groupes(p.base_initiale)
        dossiers = {}
        for nom in ("supprimer", "garder"):
            dossiers[nom] = os.path.join(p.dossier, "velbrik-" + nom)
            os.makedirs(dossiers[nom])

        exporter(p, dossiers["supprimer"], SUPPRIMER, "supprimer")
        p.etape = "files deleting"
        ecrits = fichiers_velbrik(dossiers["supprimer"])
        if ecrits != sorted("OWK_%s.DBF" % t for t in TABLES):
            raise parcours.EchecParcours("the folder typed holds %s" % ecrits)
        if fichiers_velbrik(dossier_base):
            raise parcours.EchecParcours("the base's folder holds %s" % fichiers_velbrik(dossier_base))
        p.enregistrer()
        p.quitter(reponse="Non")
        apres = groupes(p.lire_base())
        if apres != groupes_avant:
            raise parcours.EchecParcours("the groups deleted, the saved base's groups are %s, before %s"
                                         % (apres, groupes_avant))

        p.etape = "second start"
        p.lancer_programme()
        p.connecter()
        exporter(p, dossiers["garder"], GARDER, "garder")
        p.etape = "files keeping"
        if fichiers_velbrik(dossiers["garder"]) != sorted("OWK_%s.DBF" % t for t in TABLES):
            raise parcours.EchecParcours("the folder typed holds %s" % fichiers_velbrik(dossiers["garder"]))
        if fichiers_velbrik(dossier_base):
            raise parcours.EchecParcours("the base's folder holds %s" % fichiers_velbrik(dossier_base))
        p.enregistrer()
        p.quitter(reponse="Non")
        apres = groupes(p.lire_base())
        crees = sorted(set(apres) - set(groupes_avant))
        if not crees or not all(re.fullmatch(r"_GR_\d{5}", g) for g in crees) or not set(groupes_avant) <= set(apres):
            raise parcours.EchecParcours("the groups kept, the saved base's groups are %s, before %s"
                                         % (apres, groupes_avant))
        p.noter("groups kept: %s" % crees)


if __name__ == "__main__":
    parcours.lancer(parcours_export_velbrik)
