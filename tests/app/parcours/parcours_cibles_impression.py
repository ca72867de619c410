"""The print screens' targets as the user sees them, then prints to PDF of
a base nobody edits. On the teachers' list, the first teacher selected,
Fichier > Imprimer...: the list print window with its E-mail target, then
its PDF target, each checked again once shown (no caption cut, no control
covered); "Générer" writes the PDF typed in the file dialog. On the
teachers' timetables, Ctrl+I: the timetable print window with its E-mail
target (the printable version's box and its two kinds, the preview box,
whole; the printable version unticked ticks the preview and disables its
kinds, then both put back), then the PDF target, whose print button writes the PDF. After
each print the main window's caption does not say the base was modified,
and Fichier > Quitter asks only whether to quit.
Outside the screen: both PDFs are written, and the base's files are those
the program opened, byte for byte."""

import os
import re

import parcours

LISTE = "TFicheImpEnseignantListe"
EMPLOI = "TFicheImpressionEmploi"
MARQUE = "(modifiée)"


def non_modifiee(p, apres):
    titre = p.fenetre_principale().titre
    if MARQUE in titre:
        raise parcours.EchecParcours("after %s the main window says the base was modified: %r" % (apres, titre))


def cible(p, fiche, texte, nom):
    """A click on the target's radio button; the window checked again once
    the target's controls show."""
    bouton = lambda: p.fenetre(classe=fiche).un(texte=re.compile(r"^%s$" % texte), classe="TQSSkinRadioButton")
    p.cliquer(bouton())
    p.attendre(lambda: bouton().coche, 20, "the %s target is not ticked" % texte)
    p.eloigner_souris()
    p.capture(nom, reverifier=True)


def boites_email(p):
    """The e-mail's two contents: the printable version unticked while the
    preview is off ticks the preview and enables its fit box, its two kinds
    disabled; ticked again, then the preview unticked, all is as before."""
    def case(motif):
        return p.fenetre(classe=EMPLOI).un(texte=re.compile(motif), classe="TQSSkinCheckBox")

    def genres_actifs():
        f = p.fenetre(classe=EMPLOI)
        return [f.un(texte=n, classe="TQSSkinRadioButton").actif for n in ("mhtml", "pdf")]

    imprimable, apercu, ajuster = "^Joindre", r"^Aper", "^Ajuster"
    if not case(imprimable).coche or case(apercu).coche:
        raise parcours.EchecParcours("the e-mail target does not open with the printable version alone")
    p.cliquer(case(imprimable))
    p.attendre(lambda: not case(imprimable).coche and case(apercu).coche and case(ajuster).actif
               and genres_actifs() == [False, False], 20,
               "unticking the printable version did not tick the preview and disable its kinds")
    p.capture("emploi-email-apercu")
    p.cliquer(case(imprimable))
    p.attendre(lambda: case(imprimable).coche and genres_actifs() == [True, True], 20,
               "the printable version's kinds are not enabled again")
    p.cliquer(case(apercu))
    p.attendre(lambda: not case(apercu).coche and not case(ajuster).actif, 20,
               "unticking the preview did not disable its fit box")


def fermer(p, fiche):
    if p.ecran().fenetre(classe=fiche):
        p.cliquer(p.fenetre(classe=fiche).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(classe=fiche)


def parcours_cibles_impression():
    with parcours.Parcours("cibles_impression") as p:
        p.demarrer()
        avant = p.fichiers_base()
        p.ouvrir_onglet("PROFESSEURS")

        p.etape = "list print"
        p.cliquer(p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1"))
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=LISTE, active=True)
        p.capture("liste")
        if p.fenetre(classe=LISTE).trouver(texte=re.compile(r"^E-?mail$"), classe="TQSSkinRadioButton"):
            cible(p, LISTE, "E-?mail", "liste-email")
        cible(p, LISTE, "PDF", "liste-pdf")
        pdf_liste = os.path.join(p.dossier, "liste.pdf")
        p.cliquer(p.fenetre(classe=LISTE).un(texte="Générer", classe="TQSbsSkinButton"))
        p.choisir_fichier(pdf_liste)
        p.attendre(lambda: os.path.exists(pdf_liste) and os.path.getsize(pdf_liste) > 0, 120, "no PDF written")
        fermer(p, LISTE)
        p.capture("apres-liste")
        non_modifiee(p, "the list printed to PDF")

        p.etape = "timetable print"
        p.ouvrir_affichage("GRILLEOWK")
        p.cliquer(p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1"))
        p.touche("ctrl+i")
        p.attendre_fenetre(classe=EMPLOI, active=True)
        p.capture("emploi")
        cible(p, EMPLOI, "E-mail", "emploi-email")
        f = p.fenetre(classe=EMPLOI)
        for nom in ("mhtml", "pdf"):
            bouton = f.un(texte=nom, classe="TQSSkinRadioButton")
            if bouton.rect_visible.vide() or bouton.rect_visible.l < bouton.rect.l:
                raise parcours.EchecParcours("the attachment kind %r cannot be seen whole: %s of %s"
                                             % (nom, bouton.rect_visible, bouton.rect))
        boites_email(p)
        cible(p, EMPLOI, "PDF", "emploi-pdf")
        pdf_emploi = os.path.join(p.dossier, "emploi.pdf")
        p.cliquer(p.fenetre(classe=EMPLOI).un(nom="ButtonImprimer"))
        p.choisir_fichier(pdf_emploi)
        p.attendre(lambda: os.path.exists(pdf_emploi) and os.path.getsize(pdf_emploi) > 0, 300, "no PDF written")
        fermer(p, EMPLOI)
        p.capture("apres-emploi")
        non_modifiee(p, "the timetable printed to PDF")

        p.quitter(reponse="Non")
        if any(parcours.QUESTION_ENREGISTRER in q for q in p.questions):
            raise parcours.EchecParcours("quitting after prints only asks to save: %s" % p.questions)
        if not any(parcours.QUESTION_QUITTER in q for q in p.questions):
            raise parcours.EchecParcours("quitting did not ask whether to quit: %s" % p.questions)
        apres = p.fichiers_base()
        changes = sorted(n for n in set(avant) | set(apres) if avant.get(n) != apres.get(n))
        if changes:
            raise parcours.EchecParcours("the base's files changed with nothing edited: %s" % changes)
        p.noter("two PDFs written (%d and %d bytes); the base unchanged"
                % (os.path.getsize(pdf_liste), os.path.getsize(pdf_emploi)))


if __name__ == "__main__":
    parcours.lancer(parcours_cibles_impression)
