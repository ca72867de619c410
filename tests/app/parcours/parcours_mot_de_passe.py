"""A consultation user who changes his own password. In the users'
administration (Fichier > Administration des utilisateurs...), on
"Utilisateurs": the user CON typed on the creation line; the list says
under its buttons that CON has no profile for the base yet. His password
"secret1" typed in his password cell and validated by Enter: the entry goes
on down the column to the next user who has no password (the supervisor),
where Escape leaves it as it was. His red lock shows, the line under the
list names him as unable to change his password, and the users' file does
not let him; one click on the lock lifts it: the lock and the line go and
the file lets him. On "Affectation des utilisateurs aux
profils" CON given the profile "Consultation"; back on "Utilisateurs" the
notice is gone.
Fichier > Changer d'utilisateur..., CON / secret1: the main window shows
the base in consultation under CON, and Fichier > Utilitaires offers
"Changer de mot de passe...": the old password, the new one "neuf22" and
its confirmation typed, each ended by Enter, close the dialog. Fichier >
Changer d'utilisateur..., CON / neuf22: the base shows under CON again."""

import glob
import os
import re
import struct
import time

import parcours
import parcours_profil as profil

TITRE = profil.TITRE
DIALOGUE = profil.DIALOGUE
CHANGEMENT = "Modification du mot de passe"
CODE, ANCIEN, NOUVEAU = "CON", "secret1", "neuf22"


def notice(p, nom="LabelSansProfil"):
    """The users list's notice of the users without a profile (or, by its
    name, the line under the list), "" when hidden."""
    n = profil.administration(p).trouver(nom=nom)
    return n[0].texte if n else ""


def sans_changement(p):
    """The line under the users list naming the accounts that may not
    change their own password, "" when hidden."""
    return notice(p, "LabelSansChangementMotDePasse")


def verrou(p, ligne):
    """The lock cell of the users list's data row."""
    return p.cellule(profil.liste_avec_creation(p), "04", ligne_donnee=ligne)


def encre_rouge(image, rect):
    """The red pixels of a rectangle of the screenshot (the lock's)."""
    zone = image.crop((rect.x, rect.y, rect.droite, rect.bas)).convert("RGB")
    return sum(n for n, (r, v, b) in zone.getcolors(zone.width * zone.height) if r > 150 and v < 90 and b < 90)


def verrou_dans_le_fichier(p, code):
    """Whether the users' file lets the user of that code change his own
    password (1 or 0; None when he is not in it): the file's sections are
    each a version, a count, a counter, the records and an end marker; the
    bases' records are 456 bytes, the users' 112, with the code at byte 37
    (length, then the letters) and the flag at byte 88."""
    fichiers = glob.glob(os.path.join(p.dossier, "donnees", "*.Profils"))
    if not fichiers:
        raise parcours.EchecParcours("no users' file in the data folder")
    with open(fichiers[0], "rb") as f:
        octets = f.read()
    bases = struct.unpack_from("<I", octets, 4)[0]
    debut = 12 + 456 * bases + 4
    utilisateurs = struct.unpack_from("<I", octets, debut + 4)[0]
    for i in range(utilisateurs):
        r = debut + 12 + 112 * i
        longueur = octets[r + 37]
        if octets[r + 38:r + 38 + longueur].decode("cp1252") == code:
            return octets[r + 88]
    return None


def connecte_sous(p, code):
    def titre():
        f = p.ecran().fenetre(classe="TEcranPrincipal")
        return f if f and " %s " % code in f.titre and "[" in f.titre else None
    principale = p.attendre(titre, 240, "the main window does not show the base under %s" % code)
    p.noter("main window %r" % principale.titre)
    return principale


def changer_utilisateur(p, code, mot_de_passe):
    p.etape = "change of user to %s" % code
    p.menu("Fichier", "Changer d'utilisateur...")
    p.attendre_fenetre_apres_question(DIALOGUE, "Non")
    p.connecter(code, mot_de_passe, attendre_base=False)
    return connecte_sous(p, code)


def parcours_mot_de_passe():
    with parcours.Parcours("mot_de_passe") as p:
        p.demarrer()
        profil.ouvrir_administration(p)

        p.etape = "user CON"
        liste = profil.liste_avec_creation(p)
        p.cliquer(p.cellule(liste, "00", creation="1"))
        p.attendre(p._editeur, 30, "no entry opens on the users' creation line")
        p.taper(CODE)
        p.touche("Return")
        p.attendre(lambda: profil.ligne_de(profil.liste_avec_creation(p), CODE), 30, "no user CON in the list")
        profil.terminer_saisie(p)
        p.attendre(lambda: CODE in notice(p), 30, "nothing says that CON has no profile yet")
        p.capture("sans-profil", reverifier=True)
        p.noter("notice: %r" % notice(p))

        p.etape = "CON's password, then Enter"
        ligne = profil.ligne_de(profil.liste_avec_creation(p), CODE).attributs["ligne_donnee"]
        p.double_cliquer(p.cellule(profil.liste_avec_creation(p), "03", ligne_donnee=ligne))
        p.attendre(p._editeur, 30, "a double click on CON's password cell opens no entry")
        p.taper(ANCIEN)
        p.touche("Return")
        time.sleep(0.8 * p.lent)
        editeur = p._editeur()
        if editeur is not None:
            # The entry went on: down the password column, to a user who
            # has none.
            liste = profil.liste_avec_creation(p)
            cellule = next((e for e in liste.elements_de("cellule", nom_colonne="03")
                            if "ligne_donnee" in e.attributs and e.rect.contient(
                                parcours.Rect((editeur.centre[0], editeur.centre[1], 1, 1)))), None)
            if cellule is None:
                raise parcours.EchecParcours("after Enter an entry opens outside the password column: %r" % editeur)
            code = next(e.texte.strip() for e in liste.elements_de("cellule", nom_colonne="00")
                        if e.attributs.get("ligne_donnee") == cellule.attributs["ligne_donnee"])
            if code == CODE or cellule.texte.strip():
                raise parcours.EchecParcours("after Enter the entry goes on to %s, who has a password" % code)
            p.noter("after Enter the entry goes on to %s's password, who has none" % code)
            p.capture("saisie-suivante")
            p.touche("Escape")
        p.attendre(lambda: p._editeur() is None, 30, "the entry does not end")
        masques = [e.texte.strip() for e in profil.liste_avec_creation(p).elements_de("cellule", nom_colonne="03")
                   if "ligne_donnee" in e.attributs]
        if sum(1 for m in masques if m) != 1:
            raise parcours.EchecParcours("after Escape the password column shows %s" % masques)

        p.etape = "CON's lock"
        # A new account may not change its password: its red lock shows,
        # and the users' file says so. One click lifts it.
        if verrou_dans_le_fichier(p, CODE) != 0:
            raise parcours.EchecParcours("the users' file lets the new user CON change his password")
        ligne = profil.ligne_de(profil.liste_avec_creation(p), CODE).attributs["ligne_donnee"]
        if encre_rouge(p.capture("verrou-ferme"), verrou(p, ligne).rect) < 4:
            raise parcours.EchecParcours("no red lock in CON's lock cell")
        # The line under the list says so in words, naming CON.
        ligne_verrou = sans_changement(p)
        if not re.search(r"(?<!\w)%s(?!\w).*mot de passe" % CODE, ligne_verrou):
            raise parcours.EchecParcours("the line under the list does not name CON as unable to change his "
                                         "password: %r" % ligne_verrou)
        p.noter("under the list: %r" % ligne_verrou)
        p.cliquer(verrou(p, ligne))
        p.attendre(lambda: verrou_dans_le_fichier(p, CODE) == 1, 30,
                   "after one click on CON's lock the users' file still does not let him change his password")
        p.eloigner_souris()
        if encre_rouge(p.capture("verrou-ouvert"), verrou(p, ligne).rect) >= 4:
            raise parcours.EchecParcours("CON's lock cell still shows the red lock after the click")
        p.attendre(lambda: not re.search(r"(?<!\w)%s(?!\w)" % CODE, sans_changement(p)), 30,
                   "the line under the list still names CON once his lock is lifted")
        p.noter("one click on CON's lock: the users' file lets him change his password, the lock and the line "
                "under the list are gone")

        profil.ouvrir_affichage(p, "AFF_UTL", "Affectation des utilisateurs aux profils")
        p.etape = "CON given the consultation profile"
        p.cliquer(p.attendre(lambda: profil.ligne_contenant(profil.administration(p).un(classe="TOWKStringList"),
                                                            "Consultation"), 30, "no row of the profile Consultation"))
        p.attendre_fenetre(titre="Choix des utilisateurs", delai=30)
        choix = p.fenetre(titre="Choix des utilisateurs").un(classe="TOWKStringList")
        con = next((e for e in choix.elements_de("cellule", nom_colonne="1") if e.texte.strip() == CODE), None)
        if con is None:
            raise parcours.EchecParcours("CON is not offered in the choice of users")
        p.cliquer(con)
        if p.ecran().fenetre(titre="Choix des utilisateurs"):
            p.repondre(p.fenetre(titre="Choix des utilisateurs"), "Valider")
        p.capture("affecte")
        profil.ouvrir_affichage(p, "LST_UTIL", "Utilisateurs")
        p.attendre(lambda: CODE not in notice(p), 30, "the notice still names CON once he has a profile")
        p.cliquer(profil.administration(p).un(classe="TQSbsSkinButton", texte="Fermer"))
        p.attendre_fermeture(titre=TITRE, delai=60)

        principale = changer_utilisateur(p, CODE, ANCIEN)
        if "consultation" not in principale.titre:
            raise parcours.EchecParcours("CON does not work in consultation: %r" % principale.titre)
        p.capture("connecte-con")

        p.etape = "his own password changed"
        p.menu("Fichier", "Utilitaires", "Changer de mot de passe...")
        dialogue = p.attendre_fenetre(titre=CHANGEMENT, active=True)
        p.capture("changement")

        def champs():
            f = p.fenetre(titre=CHANGEMENT)
            return sorted(f.trouver(classe=re.compile("PasswordEdit")), key=lambda c: c.rect.y)
        code = p.fenetre(titre=CHANGEMENT).un(classe="TQSbsSkinEdit").texte
        if code.strip() != CODE:
            raise parcours.EchecParcours("the dialog's code field shows %r" % code)
        for i, texte in enumerate((ANCIEN, NOUVEAU, NOUVEAU)):
            p.attendre(lambda: champs()[i].actif, 20, "the password field %d stays disabled" % (i + 1))
            if not champs()[i].focus:
                p.cliquer(champs()[i])
            p.taper(texte)
            p.touche("Return")
        p.attendre_fermeture(titre=CHANGEMENT, delai=30)
        p.noter("dialog %r closed" % dialogue.titre)

        changer_utilisateur(p, CODE, NOUVEAU)
        p.capture("connecte-nouveau")
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_mot_de_passe)
