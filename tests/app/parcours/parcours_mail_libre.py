"""The free e-mail of the main window's mail button, sent to a local SMTP
sink (the sink and the settings of the mail journey, parcours_courrier).
Internet > Messagerie...: that server and port, no security, validated.
On the teachers' list, the first teacher selected, the mail button of the
tool bar: the window "Envoi d'un e-mail" offers the selected teacher (one)
ticked; the subject and the body typed, a file whose name holds accents
attached through the paperclip's file dialog (its name shown as the file
system gives it under "Pièces jointes"), "Envoyer le mail": the program
reports the mail sent. The window passes the visual checks (nothing cut or
covered). The sink holds one mail to that teacher's address, read by
Python's email package: the subject, the body, and the attachment under
its own name with the file's bytes (read outside the screen). With "Fermer
la fenêtre après l'envoi" ticked before the send, the window closes once the
program's report is closed, and opened again it shows the box still ticked
(the user's choice kept). (The sample base keeps no students one by one, so
the students' layouts of the window are pinned by its widget test.)"""

import html
import os
import re

import parcours
from parcours_courrier import Puits, attendue, choisir_premier_professeur, ouvrir_parametres, saisir_serveur, \
    valider_sans_securite

FICHE = "TFicheEnvoiMail"
BULLE_MAIL = "Envoyer par courrier électronique"
OBJET = "Réunion pédagogique"
CORPS = "Bonjour, la réunion est avancée à jeudi."
JOINT = "ordre-été.txt"
FERMER_APRES = "Fermer la fenêtre après l'envoi"
CONTENU_JOINT = b"1. Emplois du temps\n2. Examens\n"
# The program's answers to a send, sent or not (the mail window itself
# speaks of "Un courrier par destinataire", so a looser pattern finds it).
ISSUE_ENVOI = (r"Le courrier électronique (a été envoyé|n'a pas été envoyé|à .* a été transmis|a été transmis)"
               r"|Le serveur n'a pas répondu|Un courrier électronique sur")


def fenetre_mail(p):
    return p.fenetre(classe=FICHE)


def memos(p):
    """The window's two entries of one line, from the top: the subject, the attachments."""
    return sorted(fenetre_mail(p).trouver(classe="TQSSkinMemo", predicat=lambda c: c.parent.classe == FICHE),
                  key=lambda c: c.rect.y)


def ouvrir_mail(p, nom):
    """The tool bar's mail button, then the mail window, once shown."""
    p.etape = "mail window " + nom
    p.cliquer(p.fenetre_principale().un(predicat=lambda c: c.bulle == BULLE_MAIL))
    f = p.attendre_fenetre(classe=FICHE, active=True)
    p.capture("mail-" + nom)
    p.noter("mail window: %s" % [(c.classe, c.texte, str(c.rect)) for c in f.controle.tous()])
    return f


def parcours_mail_libre():
    with parcours.Parcours("mail_libre") as p:
        puits = Puits(os.path.join(p.dossier, "puits"))
        try:
            p.demarrer()
            joint = os.path.join(p.dossier, JOINT)
            with open(joint, "wb") as f:
                f.write(CONTENU_JOINT)

            p.etape = "mail settings"
            ouvrir_parametres(p)
            saisir_serveur(p, puits.port)
            valider_sans_securite(p)

            p.etape = "teachers' list"
            p.ouvrir_onglet("PROFESSEURS")
            p.ouvrir_affichage("LISTE")
            nom, professeur = choisir_premier_professeur(p)

            ouvrir_mail(p, "enseignants")
            selection = fenetre_mail(p).un(classe="TQSSkinRadioButton", texte=re.compile(r"^Sélectionnés"))
            if not selection.coche or "(1)" not in selection.texte:
                raise parcours.EchecParcours("the mail window offers %r (ticked: %s), not the one teacher selected"
                                             % (selection.texte, selection.coche))
            objet = lambda: memos(p)[0]
            p.saisir(objet(), OBJET, objet)
            p.attendre(lambda: objet().texte == OBJET, 20, "the subject does not read %r" % OBJET)
            corps = lambda: fenetre_mail(p).un(classe="TQSSkinMemoScrollBars").un(classe="TMemoArrondi")
            p.saisir(corps(), CORPS, corps)
            p.attendre(lambda: corps().texte == CORPS, 20, "the body does not read %r" % CORPS)

            p.etape = "attachment"
            p.cliquer(fenetre_mail(p).un(classe="TQSFlatBoutonImage", predicat=lambda c: c.parent.classe == FICHE))
            p.choisir_fichier(joint)
            pieces = lambda: memos(p)[1]
            p.attendre(lambda: JOINT in pieces().texte, 20, "the attachments do not show %r" % JOINT)
            case_fermer = lambda: fenetre_mail(p).un(classe="TQSSkinCheckBox", texte=FERMER_APRES)
            p.cliquer(case_fermer())
            p.attendre(lambda: case_fermer().coche, 20, "the box %r is not ticked" % FERMER_APRES)
            p.capture("mail-rempli")

            p.etape = "send"
            p.cliquer(fenetre_mail(p).un(classe="TQSbsSkinButton", texte="Envoyer le mail"))
            f = p.attendre_message(ISSUE_ENVOI, delai=300)
            textes = p.textes_fenetre(f)
            p.capture("envoi")
            p.repondre(f, "Fermer")
            if "Le courrier électronique a été envoyé avec succès." not in textes:
                raise parcours.EchecParcours("after the send the program says %r" % textes)
            p.attendre_fermeture(classe=FICHE)
            ouvrir_mail(p, "apres-envoi")
            if not case_fermer().coche:
                raise parcours.EchecParcours("opened again, the mail window no longer ticks %r" % FERMER_APRES)
            p.repondre(fenetre_mail(p), "Annuler")
            p.attendre_fermeture(classe=FICHE)

            p.quitter(reponse="Non")

            p.etape = "the mail received"
            m = puits.un_courrier()
            adresse = attendue(professeur)
            destinataires = [a.addr_spec for a in m["To"].addresses] if m["To"] else []
            if adresse not in destinataires and "RCPT %s" % adresse not in puits.commandes():
                raise parcours.EchecParcours("the mail goes to %s, the teacher's address is %s"
                                             % (destinataires, adresse))
            if m["Subject"] != OBJET:
                raise parcours.EchecParcours("the mail's subject is %r" % m["Subject"])
            # The body goes as HTML, its accents as character references.
            texte = m.get_body(preferencelist=("plain", "html"))
            if texte is None or CORPS not in html.unescape(texte.get_content()):
                raise parcours.EchecParcours("the mail's body does not hold %r" % CORPS)
            jointes = [pa for pa in m.walk() if pa.get_filename() == JOINT]
            if len(jointes) != 1 or jointes[0].get_payload(decode=True) != CONTENU_JOINT:
                raise parcours.EchecParcours("the mail's attachments: %s"
                                             % [(pa.get_filename(), pa.get_content_type()) for pa in m.walk()])
            # The name for every reader: the parameter of RFC 2231, and the
            # encoded words in the plain parameter for the older ones.
            fichiers = [n for n in os.listdir(puits.dossier) if n.endswith(".eml")]
            with open(os.path.join(puits.dossier, fichiers[0]), "rb") as f:
                brut = re.sub(r"\r?\n[ \t]", " ", f.read().decode("ascii"))
            for forme in ("filename*=utf-8''ordre-%C3%A9t%C3%A9.txt", 'filename="=?utf-8?Q?ordre-=C3=A9t=C3=A9'):
                if forme not in brut:
                    raise parcours.EchecParcours("the attachment's headers lack %r: %r"
                                                 % (forme, [l for l in brut.splitlines() if "attachment" in l]))
            p.noter("one mail to %s, subject %r, attachment %s" % (destinataires, m["Subject"], JOINT))
        finally:
            puits.arreter()


if __name__ == "__main__":
    parcours.lancer(parcours_mail_libre)
