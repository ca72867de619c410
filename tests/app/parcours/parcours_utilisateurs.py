"""The users list of the users' administration (Fichier > Administration
des utilisateurs...): a user's code typed in capitals on the creation line
("DUP", Shift held for each letter) makes the user; a double click on his
name cell opens its entry, where "Dupont Élie" is typed whole. The users'
file written on disk holds both."""

import glob
import os

import parcours

TITRE = "Administration des utilisateurs"


def liste(p):
    return p.fenetre(titre=TITRE).un(classe="TOWKStringList")


def ligne_de(p, code):
    for e in liste(p).elements_de("cellule", nom_colonne="00"):
        if "ligne_donnee" in e.attributs and e.texte.strip() == code:
            return e.attributs["ligne_donnee"]
    return None


def parcours_utilisateurs():
    with parcours.Parcours("utilisateurs") as p:
        p.demarrer()
        p.etape = "users' administration"
        p.menu("Fichier", "Administration des utilisateurs...")
        if p.attendre(lambda: p.ecran().fenetre(classe="TPasswordDlgSkinee") or p.ecran().fenetre(titre=TITRE), 60,
                      "neither the login nor the administration window shows").classe == "TPasswordDlgSkinee":
            p.cliquer(p.fenetre(classe="TPasswordDlgSkinee").un(nom="OKBtn"))
        p.attendre_fenetre(titre=TITRE, delai=60)
        p.capture("administration")

        p.etape = "code typed in capitals"
        p.cliquer(p.cellule(liste(p), "00", creation="1"))
        p.attendre(p._editeur, 30, "no entry opens on the creation line")
        p.taper("DUP")
        champ = p.attendre(p._editeur, 10, "the code's entry ended while it was typed")
        if champ.texte != "DUP":
            raise parcours.EchecParcours("the code's entry shows %r, not 'DUP'" % champ.texte)
        p.touche("Return")
        ligne = p.attendre(lambda: ligne_de(p, "DUP"), 30, "no user DUP in the list")
        if p._editeur() is not None:
            p.touche("Escape")
        p.capture("utilisateur-cree")

        p.etape = "name typed"
        nom = next(e for e in liste(p).elements_de("cellule", nom_colonne="01") if e.attributs.get("ligne_donnee") == ligne)
        p.double_cliquer(nom)
        p.attendre(p._editeur, 30, "a double click on the name cell opens no entry")
        p.taper("Dupont Élie")
        champ = p.attendre(p._editeur, 10, "the name's entry ended while it was typed")
        if champ.texte != "Dupont Élie":
            raise parcours.EchecParcours("the name's entry shows %r" % champ.texte)
        p.touche("Return")
        p.attendre(lambda: any(e.texte.strip() == "Dupont Élie" for e in liste(p).elements_de("cellule", nom_colonne="01")),
                   30, "the name typed does not show in the list")
        if p._editeur() is not None:
            p.touche("Escape")
        p.capture("nom-saisi")
        p.cliquer(p.fenetre(titre=TITRE).un(classe="TQSbsSkinButton", texte="Fermer"))
        p.attendre_fermeture(titre=TITRE, delai=60)
        p.quitter(clavier=True, reponse="Non")

        fichiers = glob.glob(os.path.join(p.dossier, "donnees", "*.Profils"))
        if not fichiers:
            raise parcours.EchecParcours("no users' file in the data folder")
        with open(fichiers[0], "rb") as f:
            contenu = f.read()
        for attendu in ("DUP", "Dupont Élie"):
            if attendu.encode("cp1252") not in contenu:
                raise parcours.EchecParcours("the users' file does not hold %r" % attendu)
        p.noter("user DUP, Dupont Élie, in %s" % os.path.basename(fichiers[0]))


if __name__ == "__main__":
    parcours.lancer(parcours_utilisateurs)
