"""New records made on the lists' creation lines as a planner makes them,
one after another thing: a teacher selected (Lambert), then a new teacher
typed on the creation line, whose first-name entry opens empty; another
teacher selected (Moreau), then a second new one. Each new teacher has the
first name typed and no code, never the code of the teacher selected
before him. The code of a teacher of the list typed for a new one is
refused with the list's message, and the new teacher keeps no code. Then a
room's code is changed in the rooms list, and a class typed on the classes'
creation line: the class has no code, not the room's just typed. The base
saved and read back holds each of them so."""

import re

import parcours

PROFESSEURS = "TFicheListeProfesseur"
SALLES = "TFicheListeSalle"
CLASSES = "TFicheListeClasse"
REFUS_CODE = "Ce code est déjà porté par un autre élément de la liste"
NOUVEAUX = (("Lambert", "Perrot", "Lucie"), ("Moreau", "Vasseur", "Hugo"))
SALLE, CODE_SALLE = "Salle 101", "S101B"
CLASSE = "BTS Menuiserie"


def ligne_de(p, cadre, colonne, texte):
    """The data row of the list whose cell of that column shows texte."""
    for e in p.liste_affichee(cadre).elements_de("cellule", nom_colonne=colonne):
        if "ligne_donnee" in e.attributs and e.texte.strip() == texte:
            return e.attributs["ligne_donnee"]
    raise parcours.EchecParcours("the list %s shows no row %r in %s" % (cadre, texte, colonne))


def selectionner(p, cadre, colonne, texte):
    """A click on the row; waits until it is the selected one."""
    p.cliquer(p.cellule(p.liste_affichee(cadre), colonne, ligne_donnee=ligne_de(p, cadre, colonne, texte)))
    p.attendre(lambda: p.cellule(p.liste_affichee(cadre), colonne,
                                 ligne_donnee=ligne_de(p, cadre, colonne, texte)).selectionne, 30,
               "a click on %r does not select it" % texte)
    p.eloigner_souris()


def creer_enseignant(p, apres, nom, prenom):
    """The teacher `apres` selected, then the new one typed on the creation
    line: the name and first-name entries must open empty."""
    p.etape = "teacher %s after %s" % (nom, apres)
    selectionner(p, PROFESSEURS, "ColProfNom", apres)
    p.capture("selection-" + apres)
    offerts = p.creer_dans_liste(PROFESSEURS, {"ColProfNom": nom, "ColProfPrenom": prenom})
    pleins = {c: t for c, t in offerts.items() if c in ("ColProfNom", "ColProfPrenom", "ColProfCode") and t.strip()}
    if pleins:
        raise parcours.EchecParcours("the creation line after %s opens its entries filled: %s" % (apres, pleins))
    p.attendre(lambda: any(e.texte.strip() == nom for e in p.liste_affichee(PROFESSEURS).elements_de(
        "cellule", nom_colonne="ColProfNom")), 30, "the new teacher %s does not show" % nom)
    ligne = ligne_de(p, PROFESSEURS, "ColProfNom", nom)
    code = p.cellule(p.liste_affichee(PROFESSEURS), "ColProfCode", ligne_donnee=ligne).texte.strip()
    if code:
        raise parcours.EchecParcours("the new teacher %s shows the code %r" % (nom, code))
    p.noter("%s %s created after %s, with no code" % (nom, prenom, apres))


def bouton_message(p, fenetre):
    """The button that closes a message box (its caption is the skin's)."""
    for texte in ("OK", "Fermer", "Ok"):
        if fenetre.trouver(texte=re.compile(r"^&?%s$" % texte)):
            return texte
    raise parcours.EchecParcours("the message %r has no closing button" % fenetre.titre)


def code_refuse(p, nom, code):
    """The code of a teacher of the list typed in the new teacher's code
    cell: the list's refusal, and the cell stays empty."""
    p.etape = "code %s for %s" % (code, nom)
    ligne = ligne_de(p, PROFESSEURS, "ColProfNom", nom)
    p.double_cliquer(p.cellule(p.liste_affichee(PROFESSEURS), "ColProfCode", ligne_donnee=ligne))
    p.attendre(p._editeur, 30, "no entry opens on %s's code" % nom)
    p.taper(code)
    p.touche("Return")
    message = p.attendre_message(re.escape(REFUS_CODE), delai=60)
    p.capture("refus-code")
    p.repondre(message, bouton_message(p, message))
    if p._editeur() is not None:
        p.touche("Escape")
    p.attendre(lambda: p._editeur() is None, 30, "the code's entry does not end")
    ligne = ligne_de(p, PROFESSEURS, "ColProfNom", nom)
    garde = p.cellule(p.liste_affichee(PROFESSEURS), "ColProfCode", ligne_donnee=ligne).texte.strip()
    if garde:
        raise parcours.EchecParcours("after the refusal %s shows the code %r" % (nom, garde))
    p.noter("the code %s refused for %s" % (code, nom))


def code_salle(p, salle, code):
    """A room's code typed in its cell of the rooms list."""
    p.etape = "room code"
    p.ouvrir_onglet("SALLES")
    p.ouvrir_affichage("LISTE")
    ligne = ligne_de(p, SALLES, "ColSalleNom", salle)
    p.double_cliquer(p.cellule(p.liste_affichee(SALLES), "ColSalleCode", ligne_donnee=ligne))
    p.attendre(p._editeur, 30, "no entry opens on the code of %s" % salle)
    p.touche("ctrl+a")
    p.taper(code)
    p.touche("Return")
    p.attendre(lambda: p.cellule(p.liste_affichee(SALLES), "ColSalleCode",
                                 ligne_donnee=ligne_de(p, SALLES, "ColSalleNom", salle)).texte.strip() == code, 30,
               "the room %s does not show its new code" % salle)
    if p._editeur() is not None:
        p.touche("Escape")
    p.attendre(lambda: p._editeur() is None, 30, "the code's entry does not end")
    p.capture("code-salle")


def parcours_creation_enseignants():
    with parcours.Parcours("creation_enseignants") as p:
        p.demarrer()
        avant = {t["nom"]: t for t in p.base_initiale["ressources"]["professeurs"]}
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("LISTE")
        for apres, nom, prenom in NOUVEAUX:
            creer_enseignant(p, apres, nom, prenom)
        code_refuse(p, NOUVEAUX[0][1], avant["Moreau"]["code"])

        code_salle(p, SALLE, CODE_SALLE)
        p.etape = "class after the room's code"
        p.ouvrir_onglet("CLASSES")
        p.ouvrir_affichage("LISTE")
        offert = p.creer_par_nom(CLASSES, "ColClasseNom", CLASSE)
        if offert.strip():
            raise parcours.EchecParcours("the classes' creation line opens with %r" % offert)
        ligne = ligne_de(p, CLASSES, "ColClasseNom", CLASSE)
        code = p.cellule(p.liste_affichee(CLASSES), "ColClasseCode", ligne_donnee=ligne).texte.strip()
        if code:
            raise parcours.EchecParcours("the new class shows the code %r" % code)
        p.capture("classe-creee")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        ressources = p.lire_base()["ressources"]
        professeurs = {t["nom"]: t for t in ressources["professeurs"]}
        for apres, nom, prenom in NOUVEAUX:
            t = professeurs.get(nom)
            if t is None:
                raise parcours.EchecParcours("the saved base has no teacher %s" % nom)
            if t["prenom"] != prenom or t["code"]:
                raise parcours.EchecParcours("the saved teacher %s has the first name %r and the code %r, not %r "
                                             "and none" % (nom, t["prenom"], t["code"], prenom))
            if (professeurs[apres]["code"], professeurs[apres]["prenom"]) != (avant[apres]["code"],
                                                                             avant[apres]["prenom"]):
                raise parcours.EchecParcours("the teacher %s selected before changed: %s" % (apres, professeurs[apres]))
        codes = [t["code"] for t in ressources["professeurs"] if t["code"]]
        if len(codes) != len(set(codes)):
            raise parcours.EchecParcours("the saved teachers share codes: %s" % sorted(codes))
        salles = {s["nom"]: s for s in ressources["salles"]}
        classes = {c["nom"]: c for c in ressources["classes"]}
        if salles[SALLE]["code"] != CODE_SALLE:
            raise parcours.EchecParcours("the saved room %s has the code %r" % (SALLE, salles[SALLE]["code"]))
        if CLASSE not in classes or classes[CLASSE]["code"]:
            raise parcours.EchecParcours("the saved class %s: %s" % (CLASSE, classes.get(CLASSE)))
        p.noter("teachers %s, room %s (%s) and class %s (no code) read back" % (
            [n for _, n, _ in NOUVEAUX], SALLE, CODE_SALLE, CLASSE))


if __name__ == "__main__":
    parcours.lancer(parcours_creation_enseignants)
