"""What the course list's cells refuse, on the sample base. As SPR, the
access and grouping columns shown: a course protected through its access
cell (the access-rights dialog, "Cours protégé" ticked, Valider), the
placement preference "Tout permettre sur les cours verrouillés" unticked
and another course locked from its state cell, a third course made a
family (its type changed from its cell over the working weeks less five).
Then the cases, each a cell double-clicked: a child's grouping cell opens
nothing and tells nothing; the locked course's duration cell tells that it
is locked and must be unlocked first. The base saved; a user DUP with a
profile of modification made in the users' administration, Fichier >
Changer d'utilisateur..., DUP: the protected course's type and state cells
tell that SPR protects it, and another course's type cell changes its type.
The base saved by DUP and read back: the protected course is protected by
SPR with its type and state, the locked course locked with its duration,
the child without grouping, and the other course has its new type."""

import re

import parcours
from parcours_cellules_cours import cellule_du_cours, choisir_ligne, dialogue_etat, fenetres_ouvertes, ligne_du_cours, \
    lignes, ouvrir_liste
from parcours_cellules_famille import faire_famille
from parcours_profil import changer_pour_dup, creer_dup

TYPE = "TP"
PREFERENCES = "Préférences de l'utilisateur"
TOUT_PERMETTRE = "Tout permettre sur les cours verrouillés"
PROTEGE = "Ce cours est protégé par SPR : lui seul peut le modifier."
VERROUILLE = "Ce cours est verrouillé : il ne peut pas être modifié."


def proteger(p, cours):
    """The access cell opens the access-rights dialog: "Cours protégé"
    ticked, then Valider; the cell shows the owner."""
    p.etape = "course %d protected" % cours
    p.double_cliquer(cellule_du_cours(p, cours, "ColCoursProprietaire"))
    f = p.attendre_fenetre(classe="TFicheProtection", active=True)
    p.capture("droits")
    case = f.un(classe="TQSSkinCheckBox", texte="Cours protégé")
    p.cliquer(case)
    p.attendre(lambda: p.fenetre(classe="TFicheProtection").un(classe="TQSSkinCheckBox", texte="Cours protégé").coche,
               20, "a click leaves 'Cours protégé' unticked")
    p.capture("droits-coches")
    p.repondre(p.fenetre(classe="TFicheProtection"), "Valider")
    p.attendre(lambda: cellule_du_cours(p, cours, "ColCoursProprietaire").texte.strip() == "SPR", 30,
               "the access cell of the protected course does not show SPR")


def verrouillage_souple(p):
    """Préférences > Placement des cours: "Tout permettre sur les cours
    verrouillés" unticked, then Fermer."""
    p.etape = "locked courses kept from changes"
    p.menu("Préférences", "    Placement des cours")
    f = p.attendre_fenetre(titre=PREFERENCES, active=True)
    case = f.un(classe="TQSSkinCheckBox", texte=TOUT_PERMETTRE)
    if not case.coche:
        raise parcours.EchecParcours("%r is unticked at first" % TOUT_PERMETTRE)
    p.cliquer(case)
    p.attendre(lambda: not p.fenetre(titre=PREFERENCES).un(classe="TQSSkinCheckBox", texte=TOUT_PERMETTRE).coche, 20,
               "a click leaves %r ticked" % TOUT_PERMETTRE)
    p.capture("preferences")
    p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")


def refus(p, nom, cours, colonne, message):
    """One case: the cell double-clicked; the message told (closed by
    Fermer), or, without a message, nothing opened: a click on another
    row, which goes after the double click, selects it with no window
    shown."""
    p.etape = "refusal: " + nom
    p.double_cliquer(cellule_du_cours(p, cours, colonne))
    if message:
        fenetre = p.attendre_message(re.escape(message))
        p.capture("refus")
        p.repondre(fenetre, "Fermer")
    else:
        autre = next(int(l.attributs["element"]) for l in lignes(p)[6:] if int(l.attributs["element"]) != cours)
        p.cliquer(cellule_du_cours(p, autre, "ColCoursMatiere"))
        p.attendre(lambda: ligne_du_cours(p, autre).selectionne, 30, "a click after the cell selects nothing")
        p.capture("refus")
    if fenetres_ouvertes(p):
        raise parcours.EchecParcours("%s: %s stay open" % (nom, [f.titre for f in fenetres_ouvertes(p)]))


def connecter_dup(p):
    """DUP made with a modification profile in the users' administration,
    the base saved on the way, then DUP logged in, every course extracted
    on the course list."""
    creer_dup(p)
    changer_pour_dup(p, "Oui")
    p.ouvrir_onglet("COURS")
    p.ouvrir_affichage("LISTE")
    # A new user starts with nothing extracted.
    p.menu("Extraire", "Tout extraire")
    p.attendre(lambda: lignes(p), 60, "Extraire > Tout extraire leaves the course list empty")
    p.capture("liste-dup")


def parcours_cellules_refus():
    with parcours.Parcours("cellules_refus") as p:
        initiaux = ouvrir_liste(p, ["Regroupement", "Accès"])
        vus = [int(l.attributs["element"]) for l in lignes(p)[:12]]
        simples = [c for c in vus if initiaux[c]["genre"] == 2 and initiaux[c]["place"] and
                   initiaux[c]["typologie"] != TYPE]
        if len(simples) < 4:
            raise parcours.EchecParcours("fewer than four placed courses among the first rows: %s" % vus)
        pere, protege, verrouille, autre = simples[:4]

        proteger(p, protege)
        verrouillage_souple(p)
        p.etape = "a course locked"
        p.double_cliquer(cellule_du_cours(p, verrouille, "ColCoursEtat"))
        dialogue_etat(p, "Verrouiller")
        enfants = faire_famille(p, initiaux, pere, TYPE)

        cas = [("a child course", enfants[0], "ColCoursRegroupement", None),
               ("a soft-locked course", verrouille, "ColCoursDuree", VERROUILLE)]
        for nom, cours, colonne, message in cas:
            refus(p, nom, cours, colonne, message)
        p.enregistrer(clavier=True)

        connecter_dup(p)
        cas = [("a protected course", protege, "ColCoursTypologie", PROTEGE),
               ("a protected course's state", protege, "ColCoursEtat", PROTEGE)]
        for nom, cours, colonne, message in cas:
            refus(p, nom, cours, colonne, message)
        p.etape = "another course's type"
        p.double_cliquer(cellule_du_cours(p, autre, "ColCoursTypologie"))
        choisir_ligne(p, "Types de cours", TYPE)
        p.attendre(lambda: cellule_du_cours(p, autre, "ColCoursTypologie").texte.strip() == TYPE, 30,
                   "DUP's type does not show on the other course")
        p.enregistrer(clavier=True)
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = {c["numero"]: c for c in p.lire_base()["cours"]}
        attendus = [(protege, "protege", True), (protege, "proprietaire", "SPR"),
                    (protege, "typologie", initiaux[protege]["typologie"]), (protege, "etat", initiaux[protege]["etat"]),
                    (verrouille, "etat", 1), (verrouille, "duree", initiaux[verrouille]["duree"]),
                    (enfants[0], "regroupement", ""), (pere, "regroupement", ""), (autre, "typologie", TYPE)]
        for cours, champ, valeur in attendus:
            if apres[cours][champ] != valeur:
                raise parcours.EchecParcours("course %d's %s is %r in the saved base, not %r" % (
                    cours, champ, apres[cours][champ], valeur))


if __name__ == "__main__":
    parcours.lancer(parcours_cellules_refus)
