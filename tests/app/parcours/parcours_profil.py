"""A new user given the right to log in, through the three displays of the
users' administration (Fichier > Administration des utilisateurs...): on
"Utilisateurs" the user DUP (typed in capitals) and his password "secret1";
on "Profils d'utilisation" a new profile "Saisie des cours" whose right to
remove courses is taken off; on "Affectation des utilisateurs aux profils"
DUP given that profile for the base. Fichier > Changer d'utilisateur...,
DUP / secret1: the main window shows the base under DUP's name. A course of
the course list deleted with the Delete key is refused with the message of
the missing right, and the course stays. Outside the screen: the users'
file holds DUP and the profile but not the password in the clear; the base
keeps every course."""

import glob
import os
import re
import time

import parcours

TITRE = "Administration des utilisateurs"
DIALOGUE = "TPasswordDlgSkinee"
PROFIL = "Saisie des cours"


def administration(p):
    return p.fenetre(titre=TITRE)


def listes(p):
    """The administration window's lists shown on its active display."""
    return administration(p).trouver(classe="TOWKStringList")


def liste_avec_creation(p):
    for l in listes(p):
        if l.elements_de("cellule", creation="1"):
            return l
    raise parcours.EchecParcours("no list with a creation line on the administration's display")


def ligne_de(liste, texte, colonne="00"):
    for e in liste.elements_de("cellule", nom_colonne=colonne):
        if "ligne_donnee" in e.attributs and e.texte.strip() == texte:
            return e
    return None


def ligne_contenant(liste, texte):
    """A data row's cell, in any column, whose text holds texte."""
    for e in liste.elements_de("cellule"):
        if "ligne_donnee" in e.attributs and texte in e.texte:
            return e
    return None


def bouton_affichage(p, cle):
    bande = administration(p).un(classe="TQSControleOngletsEtAffichages")
    for e in bande.elements_de("affichage"):
        if e.attributs.get("cle") == cle:
            return e
    raise parcours.EchecParcours("no display button %r in the administration window: %s"
                                 % (cle, [e.attributs.get("cle") for e in bande.elements_de("affichage")]))


def ouvrir_affichage(p, cle, nom):
    p.etape = "display " + nom
    b = bouton_affichage(p, cle)
    if b.rect.vide() or b.attributs.get("visible") == "0":
        raise parcours.EchecParcours("the display button %r (%r) cannot be seen" % (cle, b.texte))
    p.cliquer(b)
    p.attendre(lambda: bouton_affichage(p, cle).selectionne, 30, "the display %r does not become the shown one" % nom)
    p.eloigner_souris()
    p.capture("affichage-" + cle)


def terminer_saisie(p):
    """After Enter: an entry that went on to another cell ends with Escape
    (an Escape with no entry open would close the window)."""
    time.sleep(0.8 * p.lent)
    editeur = p._editeur()
    if editeur is not None:
        p.noter("entry still open: %r at %s" % (editeur, editeur.chemin()))
        p.capture("saisie-ouverte")
        p.touche("Escape")
    p.attendre(lambda: p._editeur() is None, 30, "the entry does not end")


def saisir_cellule(p, cellule, texte):
    """A double click on a cell, its entry typed, Enter."""
    p.double_cliquer(cellule)
    p.attendre(p._editeur, 30, "a double click on %r opens no entry" % cellule)
    p.touche("ctrl+a")
    p.taper(texte)
    p.touche("Return")
    terminer_saisie(p)


def utilisateur(p):
    p.etape = "user DUP"
    liste = liste_avec_creation(p)
    p.cliquer(p.cellule(liste, "00", creation="1"))
    p.attendre(p._editeur, 30, "no entry opens on the users' creation line")
    p.taper("DUP")
    p.touche("Return")
    p.attendre(lambda: ligne_de(liste_avec_creation(p), "DUP"), 30, "no user DUP in the list")
    terminer_saisie(p)
    p.etape = "DUP's password"
    ligne = ligne_de(liste_avec_creation(p), "DUP").attributs["ligne_donnee"]
    saisir_cellule(p, p.cellule(liste_avec_creation(p), "03", ligne_donnee=ligne), "secret1")
    p.capture("utilisateur")


def profil(p):
    ouvrir_affichage(p, "LST_PRF_UTIL", "Profils d'utilisation")
    p.etape = "profile typed"
    liste = liste_avec_creation(p)
    p.cliquer(p.cellule(liste, "00", creation="1"))
    p.attendre(p._editeur, 30, "no entry opens on the profiles' creation line")
    p.taper(PROFIL)
    p.touche("Return")
    p.attendre(lambda: ligne_de(liste_avec_creation(p), PROFIL), 30, "no profile %r in the list" % PROFIL)
    terminer_saisie(p)
    ligne = ligne_de(liste_avec_creation(p), PROFIL)
    if not ligne.selectionne:
        p.cliquer(ligne)
        p.attendre(lambda: ligne_de(liste_avec_creation(p), PROFIL).selectionne, 30, "the new profile is not selected")
    p.capture("profil")

    p.etape = "the courses' rights"
    categories = next(l for l in listes(p) if l is not None and ligne_de(l, "Cours", "0"))
    p.cliquer(ligne_de(categories, "Cours", "0"))

    def case():
        for c in administration(p).trouver(classe=re.compile("CheckBox")):
            if c.texte.strip() == "Retirer des cours":
                return c
        return None
    c = p.attendre(case, 30, "no box 'Retirer des cours' once the category Cours is chosen")
    if not c.coche or not c.actif:
        raise parcours.EchecParcours("the new profile's box 'Retirer des cours' is %s" %
                                     ("not checked" if not c.coche else "disabled"))
    p.cliquer(c)
    p.attendre(lambda: case() and not case().coche, 30, "a click leaves 'Retirer des cours' checked")
    p.capture("droit-retire")


def affectation(p):
    ouvrir_affichage(p, "AFF_UTL", "Affectation des utilisateurs aux profils")
    p.etape = "DUP given the profile"
    p.cliquer(p.attendre(lambda: ligne_contenant(administration(p).un(classe="TOWKStringList"), PROFIL), 30,
                         "no row of the profile %r in the assignments" % PROFIL))
    p.attendre_fenetre(titre="Choix des utilisateurs", delai=30)
    p.capture("choix")
    liste = p.fenetre(titre="Choix des utilisateurs").un(classe="TOWKStringList")
    dup = next((e for e in liste.elements_de("cellule", nom_colonne="1") if e.texte.strip() == "DUP"), None)
    if dup is None:
        raise parcours.EchecParcours("DUP is not offered in the choice of users")
    p.cliquer(dup)
    p.repondre(p.fenetre(titre="Choix des utilisateurs"), "Valider")

    def dup_sous_profil():
        """The row below the profile's is DUP's."""
        liste = administration(p).un(classe="TOWKStringList")
        profil = ligne_contenant(liste, PROFIL)
        if profil is None:
            return False
        suivante = str(int(profil.attributs["ligne_donnee"]) + 1)
        return any(e.texte.strip() == "DUP" for e in liste.elements_de("cellule", ligne_donnee=suivante))
    p.attendre(dup_sous_profil, 30, "DUP does not show under the profile %r" % PROFIL)
    p.capture("affecte")


def ouvrir_administration(p):
    """Fichier > Administration des utilisateurs..., the administrator's
    login confirmed when it is asked: the administration window."""
    p.etape = "users' administration"
    p.menu("Fichier", "Administration des utilisateurs...")
    if p.attendre(lambda: p.ecran().fenetre(classe=DIALOGUE) or p.ecran().fenetre(titre=TITRE), 60,
                  "neither the login nor the administration window shows").classe == DIALOGUE:
        p.cliquer(p.fenetre(classe=DIALOGUE).un(nom="OKBtn"))
    p.attendre_fenetre(titre=TITRE, delai=60)
    # Its screenshot waits for the layout to hold still: a window just
    # shown may still be placed by the window manager.
    p.capture("administration")


def creer_dup(p):
    """The users' administration: DUP, the profile PROFIL and DUP given it;
    then Fermer."""
    ouvrir_administration(p)
    utilisateur(p)
    profil(p)
    affectation(p)
    p.cliquer(administration(p).un(classe="TQSbsSkinButton", texte="Fermer"))
    p.attendre_fermeture(titre=TITRE, delai=60)


def changer_pour_dup(p, reponse):
    """Fichier > Changer d'utilisateur..., DUP / secret1: the main window
    shows the base under DUP's name. The new profile is written among the
    base's preferences too: the base closing first asks whether to save it,
    answered `reponse`."""
    p.etape = "change of user"
    p.menu("Fichier", "Changer d'utilisateur...")
    p.attendre_fenetre_apres_question(DIALOGUE, reponse)
    p.connecter("DUP", "secret1", attendre_base=False)
    principale = p.attendre(lambda: (lambda f: f if f and " DUP " in f.titre and "[" in f.titre else None)(
        p.ecran().fenetre(classe="TEcranPrincipal")), 240, "the main window does not show the base under DUP")
    p.noter("main window %r" % principale.titre)
    p.capture("connecte-dup")


def parcours_profil():
    with parcours.Parcours("profil") as p:
        p.demarrer()
        creer_dup(p)
        changer_pour_dup(p, "Non")

        p.etape = "a course deleted"
        p.ouvrir_onglet("COURS")
        # A new user, without settings of his for the base, sees every
        # course; "Tout extraire" keeps them all.
        p.menu("Extraire", "Tout extraire")
        lignes = p.attendre(lambda: p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne"), 60,
                            "Extraire > Tout extraire leaves the course list empty")
        p.cliquer(lignes[0])
        p.attendre(lambda: any(e.selectionne for e in p.fenetre_principale().un(classe="TFicheListeCours2")
                               .elements_de("ligne")), 30, "the click selects no course")
        p.touche("Delete")
        refus = p.attendre_message("pas le droit de supprimer", delai=60)
        p.capture("refus")
        p.repondre(refus, "Fermer")
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = p.lire_base()
        if len(apres["cours"]) != len(p.base_initiale["cours"]):
            raise parcours.EchecParcours("%d courses before, %d after the refusal"
                                         % (len(p.base_initiale["cours"]), len(apres["cours"])))
        fichiers = glob.glob(os.path.join(p.dossier, "donnees", "*.Profils"))
        if not fichiers:
            raise parcours.EchecParcours("no users' file in the data folder")
        with open(fichiers[0], "rb") as f:
            contenu = f.read()
        for attendu in ("DUP", PROFIL):
            if attendu.encode("cp1252") not in contenu:
                raise parcours.EchecParcours("the users' file does not hold %r" % attendu)
        for clair in (b"secret1", b"SECRET1"):
            if clair in contenu:
                raise parcours.EchecParcours("the users' file holds the password in the clear")


if __name__ == "__main__":
    parcours.lancer(parcours_profil)
