"""A teacher's weekly planning mailed to a local SMTP sink, and the SMTP
settings' test against it. The sink (Python's aiosmtpd, no TLS, no
STARTTLS offered) listens on a free port of 127.0.0.1. Internet >
Messagerie...: the settings typed (that server and port, security
"Aucune"); "Tester les paramètres" reports success with what was tried
and the server's replies; with STARTTLS the test fails and says that the
server does not offer it, without quoting its successful answer to EHLO
as if it were the fault; the settings validated
without security. Then on the teachers' weekly planning, the first
teacher selected, Ctrl+I: the E-mail target; on "Paramètres e-mail" the
header offers the teachers' texts and no tag button (this print has no
tag), and the subject is typed anew; "Imprimer / envoyer", the mail
window's "Valider": the program reports the mail sent. The sink holds one
mail to that teacher's address, its subject the typed text, with a PDF
attachment of his planning, which names him and no other teacher (read
outside the screen)."""

import email
import email.policy
import os
import re
import subprocess
import time
import unicodedata

import parcours

FICHE = "TFicheImpressionPlanningSemaine"
PARAMETRES = "Paramètres de connexion"
SECURITE_AUCUNE = "Aucune (tout passe en clair)"
SECURITE_STARTTLS = "STARTTLS (chiffrement après l'accueil)"
SECURITES = (SECURITE_AUCUNE, SECURITE_STARTTLS)
OUTILS_SMTP = os.path.join(parcours.RACINE, "tests", "mail", "tools", "serveur_smtp.py")


class Puits:
    """The aiosmtpd sink of the mail tests, for the journey's length."""

    def __init__(self, dossier):
        self.dossier = dossier
        os.makedirs(dossier, exist_ok=True)
        self.journal = open(os.path.join(dossier, "puits.log"), "w")
        self.proc = subprocess.Popen(["/usr/bin/python3", OUTILS_SMTP, dossier, "planning", "inutilise",
                                      "--mechanisms", "--duree", "1800"],
                                     stdout=self.journal, stderr=subprocess.STDOUT, start_new_session=True)
        fin = time.monotonic() + 60
        chemin = os.path.join(dossier, "port")
        while not os.path.exists(chemin):
            if self.proc.poll() is not None or time.monotonic() > fin:
                raise parcours.EchecParcours("the SMTP sink did not start (python3-aiosmtpd? see %s)" % dossier)
            time.sleep(0.1)
        with open(chemin) as f:
            self.port = int(f.read())

    def courriers(self):
        noms = sorted((int(n[:-4]), n) for n in os.listdir(self.dossier) if re.fullmatch(r"\d+\.eml", n))
        resultat = []
        for _, n in noms:
            with open(os.path.join(self.dossier, n), "rb") as f:
                resultat.append(email.message_from_binary_file(f, policy=email.policy.default))
        return resultat

    def un_courrier(self):
        """The one mail the sink received (the journey fails on any other count)."""
        courriers = self.courriers()
        if len(courriers) != 1:
            raise parcours.EchecParcours("the sink received %d mails: %s" % (len(courriers), self.commandes()))
        return courriers[0]

    def commandes(self):
        chemin = os.path.join(self.dossier, "journal")
        if not os.path.exists(chemin):
            return ""
        with open(chemin) as f:
            return f.read()

    def arreter(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait(10)
        self.journal.close()


def ouvrir_parametres(p):
    """The mail settings opened from the Internet menu."""
    p.menu("Internet", "Messagerie...")
    p.attendre_fenetre(titre=PARAMETRES, active=True)


def saisir_serveur(p, port):
    """The sender and the server typed in the mail settings: the sink on
    this machine at `port`, each field read back."""
    for nom, texte in (("EditName", "Vie scolaire"), ("EditEmail", "vie.scolaire@exemple.org"),
                       ("EditSmtp", "127.0.0.1"), ("EditPortSmtp", str(port))):
        champ = (lambda n: lambda: p.fenetre(titre=PARAMETRES).un(nom=n))(nom)
        p.saisir(champ(), texte, champ)
        p.attendre(lambda: champ().texte == texte, 20, "the field %s does not read %r" % (nom, texte))


def securite(p, texte):
    """The security combo box set to that entry (a click opens its list,
    the arrow keys move in it, Enter chooses)."""
    combo = lambda: p.fenetre(titre=PARAMETRES).un(nom="CBSecurite")
    if combo().texte == texte:
        return
    p.cliquer(combo())
    p.attendre_fenetre(classe="TQSbsPopupListBox", delai=20)
    # To the first entry, then down to the one asked.
    for _ in range(3):
        p.touche("Up")
    for _ in range(SECURITES.index(texte)):
        p.touche("Down")
    p.touche("Return")
    p.attendre_fermeture(classe="TQSbsPopupListBox", delai=20)
    p.attendre(lambda: combo().texte == texte, 20, "the security does not read %r" % texte)


def valider_sans_securite(p):
    """The mail settings validated with no security: the window closes."""
    securite(p, SECURITE_AUCUNE)
    p.cliquer(p.fenetre(titre=PARAMETRES).un(nom="BtnValider"))
    p.attendre_fermeture(titre=PARAMETRES)


def choisir_premier_professeur(p):
    """The first teacher of the list shown clicked, once the only one
    selected: his name and his record in the sample base."""
    cellule = p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1")
    nom = cellule.texte
    p.cliquer(cellule)
    p.attendre(lambda: [e.texte for e in p.liste_affichee().elements_de("cellule")
                        if e.selectionne and e.attributs.get("nom_colonne") == "ColProfNom"] == [nom], 20,
               "the teacher %r is not the one selected" % nom)
    professeur = [r for r in p.base_initiale["ressources"]["professeurs"] if r["nom"] == nom][0]
    p.noter("teacher %r: %r" % (nom, professeur))
    return nom, professeur


def tester(p, nom):
    """"Tester les paramètres", the message shown: its texts, once closed."""
    p.etape = "settings test " + nom
    p.cliquer(p.fenetre(titre=PARAMETRES).un(nom="BtnTester"))
    f = p.attendre_message(r"La connexion avec le serveur SMTP", delai=120)
    textes = p.textes_fenetre(f)
    p.capture("test-" + nom)
    p.repondre(f, "Fermer")
    return textes


def attendue(professeur):
    """The sample base's address of a teacher: first name and name, in
    lower case without accents, at exemple.org."""
    def simple(t):
        return unicodedata.normalize("NFKD", t).encode("ascii", "ignore").decode().lower()
    return "%s.%s@exemple.org" % (simple(professeur["prenom"]), simple(professeur["nom"]))


def en_tete(p):
    """The e-mail header on the "Paramètres e-mail" page: the recipient
    kinds' choice on the teachers, no tag button (this print offers no
    tag), the subject typed anew; answers the typed text."""
    p.etape = "e-mail header"
    p.cliquer_page(FICHE, "Paramètres e-mail")
    p.attendre(lambda: p.fenetre(classe=FICHE).trouver(classe="TFrameImpEnTeteEmail"), 20,
               "the 'Paramètres e-mail' page shows no e-mail header")
    cadre = p.fenetre(classe=FICHE).un(classe="TFrameImpEnTeteEmail")
    choix = cadre.un(classe="TQSbsSkinComboBox")
    if choix.texte != "Enseignants":
        raise parcours.EchecParcours("the header's recipient kind reads %r" % choix.texte)
    if cadre.trouver(texte=re.compile(r"^Insérer"), classe="TQSbsSkinButton"):
        raise parcours.EchecParcours("the header shows a tag button where the print offers no tag")
    objet = sorted(cadre.trouver(classe="TMemoArrondi"), key=lambda m: m.rect.y)[0]
    p.cliquer(objet)
    p.touche("ctrl+a")
    texte = "Planning de la semaine"
    p.taper(texte)
    p.attendre(lambda: sorted(p.fenetre(classe=FICHE).un(classe="TFrameImpEnTeteEmail").trouver(
        classe="TMemoArrondi"), key=lambda m: m.rect.y)[0].texte == texte, 20, "the subject does not take the text")
    p.capture("en-tete-email")
    return texte


def parcours_courrier():
    with parcours.Parcours("courrier") as p:
        puits = Puits(os.path.join(p.dossier, "puits"))
        try:
            p.demarrer()

            p.etape = "mail settings"
            ouvrir_parametres(p)
            p.capture("parametres")
            saisir_serveur(p, puits.port)
            if p.fenetre(titre=PARAMETRES).un(nom="CheckBoxRequiertAuthentification").coche:
                raise parcours.EchecParcours("the settings ask for authentication at first")
            securite(p, SECURITE_AUCUNE)
            p.capture("parametres-saisis")

            p.etape = "password"
            # A password of seven characters shows seven stars; the test
            # runs without authentication.
            case = lambda: p.fenetre(titre=PARAMETRES).un(nom="CheckBoxRequiertAuthentification")
            p.cliquer(case())
            p.attendre(lambda: case().coche, 20, "the authentication box is not ticked")
            mot = lambda: p.fenetre(titre=PARAMETRES).un(nom="EditMotDePasseSMTP")
            p.saisir(mot(), "abcdefg", mot)
            p.capture("mot-de-passe")
            # The field draws what its widget shows: seven stars, read from it.
            dessine = mot().texte_affiche
            p.noter("password field drawn as %r" % dessine)
            if dessine != "*" * 7:
                raise parcours.EchecParcours("a password of seven characters is drawn as %r" % dessine)
            # The screen's description gives the field's mask, never the password.
            if mot().texte != "*" * 7:
                raise parcours.EchecParcours("the screen's description gives the password field as %r" % mot().texte)
            p.cliquer(case())
            p.attendre(lambda: not case().coche, 20, "the authentication box stays ticked")

            reussi = tester(p, "aucune")
            p.noter("test without security: %r" % reussi)
            for attendu in ("a pu être établie", "127.0.0.1", str(puits.port), "> HELO", "< 250", "> MAIL FROM:",
                            "> QUIT", "< 221"):
                if attendu not in reussi:
                    raise parcours.EchecParcours("the successful test does not say %r: %r" % (attendu, reussi))

            securite(p, SECURITE_STARTTLS)
            refuse = tester(p, "starttls")
            p.noter("test with STARTTLS: %r" % refuse)
            # The server's answer to EHLO is shown among the exchanges, not
            # quoted as the reason (it is a success).
            if "a échoué" not in refuse or "ne propose pas STARTTLS" not in refuse \
                    or not re.search(r"<\s*250 HELP", refuse) or "Message du serveur" in refuse:
                raise parcours.EchecParcours("the STARTTLS test does not say that it is not offered: %r" % refuse)

            valider_sans_securite(p)

            p.etape = "weekly planning"
            p.ouvrir_onglet("PROFESSEURS")
            p.ouvrir_affichage("PLANNINGHEBDO")
            nom, professeur = choisir_premier_professeur(p)
            nom_prof = nom
            p.capture("planning")

            p.etape = "print window"
            p.touche("ctrl+i")
            p.attendre_fenetre(classe=FICHE, active=True)
            p.capture("impression")
            p.cliquer(p.fenetre(classe=FICHE).un(texte="E-mail", classe="TQSSkinRadioButton"))
            p.attendre(lambda: p.fenetre(classe=FICHE).un(texte="E-mail", classe="TQSSkinRadioButton").coche, 20,
                       "the E-mail target is not ticked")
            p.capture("impression-email")
            objet_saisi = en_tete(p)
            p.cliquer(p.fenetre(classe=FICHE).un(nom="ButtonImprimer"))

            p.etape = "mail window"
            courrier = p.attendre_fenetre(classe="TFicheEmailEmploi", active=True)
            p.capture("fenetre-courrier")
            if not p.fenetre(classe="TFicheEmailEmploi").un(texte="Enseignants", classe="TQSSkinCheckBox").coche:
                raise parcours.EchecParcours("the mail window does not offer the teachers ticked")
            p.repondre(courrier, "Valider")

            p.etape = "mail sent"
            f = p.attendre_message(r"courrier", delai=300)
            textes = p.textes_fenetre(f)
            p.capture("envoi")
            p.repondre(f, "Fermer")
            if "Le courrier électronique a été envoyé avec succès." not in textes:
                raise parcours.EchecParcours("after the send the program says %r" % textes)
            if p.ecran().fenetre(classe=FICHE):
                p.cliquer(p.fenetre(classe=FICHE).un(texte="Fermer", classe="TQSbsSkinButton"))
                p.attendre_fermeture(classe=FICHE)
            p.quitter(reponse="Non")

            p.etape = "the mail received"
            m = puits.un_courrier()
            for partie in m.walk():
                if partie.defects:
                    raise parcours.EchecParcours("a part of the mail is damaged: %s" % partie.defects)
            adresse = attendue(professeur)
            destinataires = [a.addr_spec for a in m["To"].addresses] if m["To"] else []
            if destinataires != [adresse]:
                raise parcours.EchecParcours("the mail goes to %s, the teacher's address is %s" % (destinataires, adresse))
            if "RCPT %s" % adresse not in puits.commandes():
                raise parcours.EchecParcours("the server was not given %s: %s" % (adresse, puits.commandes()))
            pieces = [pa for pa in m.walk() if pa.get_content_disposition() == "attachment"
                      or pa.get_content_type() in ("text/mhtml", "application/pdf")]
            if not pieces:
                raise parcours.EchecParcours("the mail has no attachment: %s" % [pa.get_content_type() for pa in m.walk()])
            for i, piece in enumerate(pieces):
                contenu = piece.get_payload(decode=True) or b""
                nom = piece.get_filename() or piece.get_param("name") or ""
                p.noter("attachment %r (%s, %d bytes)" % (nom, piece.get_content_type(), len(contenu)))
                if len(contenu) < 500:
                    raise parcours.EchecParcours("the attachment %r holds %d bytes" % (nom, len(contenu)))
                if piece.get_content_type() == "application/pdf":
                    if not contenu.startswith(b"%PDF-"):
                        raise parcours.EchecParcours("the attachment %r is not a PDF" % nom)
                    # The teacher's planning, and no other teacher's.
                    chemin = os.path.join(p.dossier, "jointe-%d.pdf" % i)
                    with open(chemin, "wb") as e:
                        e.write(contenu)
                    texte = subprocess.run(["pdftotext", "-layout", chemin, "-"], stdout=subprocess.PIPE,
                                           text=True, check=True).stdout
                    autres = sorted(r["nom"] for r in p.base_initiale["ressources"]["professeurs"]
                                    if r["nom"] and r["nom"] != nom_prof
                                    and re.search(r"(?<!\w)%s(?!\w)" % re.escape(r["nom"]), texte))
                    if not re.search(r"(?<!\w)%s(?!\w)" % re.escape(nom_prof), texte) or autres:
                        raise parcours.EchecParcours("the attached planning names %s besides %r" % (autres, nom_prof))
            if str(m["Subject"]) != objet_saisi:
                raise parcours.EchecParcours("the mail's subject %r is not the typed %r"
                                             % (str(m["Subject"]), objet_saisi))
            p.noter("one mail to %s, subject %r, attachments %s" % (adresse, m["Subject"],
                                                                     [pa.get_filename() for pa in pieces]))
        finally:
            puits.arreter()


if __name__ == "__main__":
    parcours.lancer(parcours_courrier)
