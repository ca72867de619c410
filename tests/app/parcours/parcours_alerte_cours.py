"""The course card's alert message, sent to a local SMTP sink (the sink and
the settings of the mail journey, parcours_courrier). Internet >
Messagerie...: that server and port, no security, validated. In the course
list, a course chosen shows its card; the card's mail button opens "Envoi
d'un message d'alerte": the sample base keeps no students one by one, so
the teachers' button alone shows, enabled, beside "Fermer", the students'
buttons hidden, the insert button on as the subject or the body has the
focus, and the attachments' entry, empty, disabled. The subject
typed, "Envoyer aux enseignants": the program reports the mail sent; the
dialog stays (its closing box unticked) and "Fermer" closes it. The sink
holds one mail with that subject, to addresses of the sample base's
teachers (read outside the screen)."""

import os

import parcours
from parcours_courrier import Puits, ouvrir_parametres, saisir_serveur, valider_sans_securite
from parcours_fenetre_principale import fiche_cours
from parcours_mail_libre import ISSUE_ENVOI

FICHE = "TFicheEnvoiMessAlerte"
OBJET = "Salle changée"
ENSEIGNANTS = "Envoyer aux enseignants"


def alerte(p):
    return p.fenetre(classe=FICHE)


def memos(p):
    """The dialog's two entries of one line, from the top: the subject, the attachments."""
    return sorted(alerte(p).trouver(classe="TQSSkinMemo", predicat=lambda c: c.parent.classe == FICHE),
                  key=lambda c: c.rect.y)


def parcours_alerte_cours():
    with parcours.Parcours("alerte_cours") as p:
        puits = Puits(os.path.join(p.dossier, "puits"))
        try:
            p.demarrer()
            p.etape = "mail settings"
            ouvrir_parametres(p)
            saisir_serveur(p, puits.port)
            valider_sans_securite(p)

            p.ouvrir_onglet("COURS")
            p.ouvrir_affichage("LISTE")
            fiche_cours(p)

            p.etape = "alert dialog"
            p.cliquer(p.fenetre(classe="TFicheCours").un(nom="BtnEnvoyerMail"))
            p.attendre_fenetre(classe=FICHE, active=True)
            p.capture("alerte")
            boutons = {c.texte: c for c in alerte(p).trouver(classe="TQSbsSkinButton")}
            p.noter("alert buttons: %s" % [(t, c.visible, c.actif, str(c.rect)) for t, c in boutons.items()])
            envoyer = boutons.get(ENSEIGNANTS)
            if envoyer is None or not envoyer.visible or not envoyer.actif:
                raise parcours.EchecParcours("the alert dialog shows no enabled %r: %s" % (ENSEIGNANTS, list(boutons)))
            montres = sorted(t for t, c in boutons.items() if c.visible)
            if montres != sorted(["Insérer...", "Fermer", ENSEIGNANTS]):
                raise parcours.EchecParcours("the alert dialog shows the buttons %s" % montres)
            # One course selected: the insert button follows the focus of
            # the subject or the body.
            corps = alerte(p).un(classe="TQSSkinMemoScrollBars")
            saisie = memos(p)[0].focus or any(c.focus for c in [corps] + list(corps.tous()))
            if boutons["Insérer..."].actif != saisie:
                raise parcours.EchecParcours("the insert button is %s with the subject or the body focused: %s"
                                             % ("on" if boutons["Insérer..."].actif else "off", saisie))
            if memos(p)[1].actif or memos(p)[1].texte:
                raise parcours.EchecParcours("the empty attachments' entry is enabled or shows %r" % memos(p)[1].texte)

            objet = lambda: memos(p)[0]
            p.saisir(objet(), OBJET, objet)
            p.attendre(lambda: objet().texte == OBJET, 20, "the subject does not read %r" % OBJET)

            p.etape = "send"
            p.cliquer(alerte(p).un(classe="TQSbsSkinButton", texte=ENSEIGNANTS))
            f = p.attendre_message(ISSUE_ENVOI, delai=300)
            textes = p.textes_fenetre(f)
            p.capture("envoi")
            p.repondre(f, "Fermer")
            if "Le courrier électronique a été envoyé avec succès." not in textes:
                raise parcours.EchecParcours("after the send the program says %r" % textes)
            p.repondre(alerte(p), "Fermer")
            p.attendre_fermeture(classe=FICHE)
            p.quitter(reponse="Non")

            p.etape = "the mail received"
            m = puits.un_courrier()
            if m["Subject"] != OBJET:
                raise parcours.EchecParcours("the mail's subject is %r" % m["Subject"])
            rcpt = [l for l in puits.commandes().splitlines() if l.startswith("RCPT")]
            if not rcpt or not all("@exemple.org" in l for l in rcpt):
                raise parcours.EchecParcours("the mail's recipients: %s" % rcpt)
            p.noter("one mail, subject %r, to %s" % (m["Subject"], rcpt))
        finally:
            puits.arreter()


if __name__ == "__main__":
    parcours.lancer(parcours_alerte_cours)
