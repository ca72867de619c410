"""A family of courses edited from the course list's cells, on the sample
base. The grouping and memo columns shown (Édition > Personnaliser les
listes...). Five weeks taken off the working weeks by a drag on the period
selector's "Période de travail" row; a course's type changed from its cell
then holds only over the weeks left: the course becomes a family, a parent
row with its two children under it, and the weeks are given back. A double
click on the parent's grouping cell opens the grouping entry, where "G1" is
typed and validated, and the question answered Oui groups the family. The
parent's subject cell opens the subjects' pick list: another subject chosen
goes to the whole family. The parent's memo cell opens the memo entry: the
text typed goes to the two children at once (the parent's row shows the
memo they share). The base saved and read back: the parent and its two
children carry the grouping G1, the new subject and (the children) the
memo; the child over the weeks left has the new type, the other its old
one."""

import parcours
from parcours_cellules_cours import cellule_du_cours, choisir_ligne, lignes, ouvrir_liste

TYPE = "TP"
MEMO = "Demi-groupes en alternance"
GROUPEMENT = "G1"
RANGEE = "Période de travail"


def semaines(p):
    """The week cells of the period selector's working-weeks row."""
    for c in p.fenetre_principale().controle.tous():
        if c.classe == "TQSSkinCustomPanelDomaine":
            cellules = c.elements_de("semaine")
            if cellules and cellules[0].attributs.get("rangee") == RANGEE:
                return cellules
    raise parcours.EchecParcours("the period selector has no row %r" % RANGEE)


def choisir_matiere(p, nom):
    """The subjects' pick list: the heading of the subject's initial
    unfolded by a click, then the subject chosen by a double click."""
    f = p.attendre_fenetre(titre="Matières", active=True)
    p.capture("matieres")
    rubrique = "Initiale " + nom[0].upper()
    entete = next((e for e in f.un(classe="TOWKStringList").elements_de("cellule", nom_colonne="2")
                   if e.texte.strip() == rubrique), None)
    if entete is None:
        raise parcours.EchecParcours("the subjects' pick list has no heading %r" % rubrique)
    p.cliquer(entete)
    p.attendre(lambda: any(e.texte.strip() == nom for e in p.fenetre(titre="Matières").un(classe="TOWKStringList")
                           .elements_de("cellule", nom_colonne="2")), 20,
               "a click on %r does not unfold %r" % (rubrique, nom))
    choisir_ligne(p, "Matières", nom, colonne="2")


def faire_famille(p, initiaux, cours, typologie):
    """The course's type changed from its cell over the working weeks less
    five (a drag on the period selector takes them off, the same drag gives
    them back afterwards, with the holidays between them): the course
    becomes a parent, its two children new courses whose rows follow its
    own. Answers the children."""
    p.etape = "working weeks"
    travail = [e for e in semaines(p) if e.selectionne]
    p.glisser(travail[2], travail[6])
    p.attendre(lambda: len([e for e in semaines(p) if e.selectionne]) == len(travail) - 5, 30,
               "the drag does not take five weeks off the working weeks")
    p.capture("semaines")

    p.etape = "a course's type over the weeks left"
    p.double_cliquer(cellule_du_cours(p, cours, "ColCoursTypologie"))
    choisir_ligne(p, "Types de cours", typologie)

    def famille():
        vues = [int(l.attributs["element"]) for l in lignes(p)]
        if cours not in vues:
            return None
        i = vues.index(cours)
        enfants = [c for c in vues[i + 1:i + 3] if c not in initiaux]
        return enfants if len(enfants) == 2 else None
    enfants = p.attendre(famille, 30, "the course %d shows no two children after its type changed" % cours)
    p.noter("family: parent %d, children %s" % (cours, enfants))
    p.capture("famille")

    p.etape = "working weeks back"
    p.glisser(travail[2], travail[6])
    p.attendre(lambda: {e.attributs["numero"] for e in travail} <=
               {e.attributs["numero"] for e in semaines(p) if e.selectionne}, 30,
               "the drag does not give the five weeks back")
    p.capture("semaines-rendues")
    return enfants


def parcours_cellules_famille():
    with parcours.Parcours("cellules_famille") as p:
        initiaux = ouvrir_liste(p, ["Regroupement", "Mémo"])

        vus = [int(l.attributs["element"]) for l in lignes(p)[:12]]
        cours = next(c for c in vus if initiaux[c]["genre"] == 2 and initiaux[c]["typologie"] != TYPE)
        enfants = faire_famille(p, initiaux, cours, TYPE)

        p.etape = "the parent's grouping"
        p.double_cliquer(cellule_du_cours(p, cours, "ColCoursRegroupement"))
        p.attendre_fenetre(classe="TFicheSaisieGroupementCours", active=True)
        p.attendre(p._editeur, 30, "the grouping entry does not start")
        p.taper(GROUPEMENT)
        p.touche("Return")
        p.capture("groupement-saisi")
        p.cliquer(p.fenetre(classe="TFicheSaisieGroupementCours").un(texte="Valider"))
        p.repondre_question("Oui", GROUPEMENT)
        p.attendre(lambda: cellule_du_cours(p, cours, "ColCoursRegroupement").texte.strip() == GROUPEMENT, 30,
                   "the parent's grouping cell does not show %s" % GROUPEMENT)
        p.capture("groupement")

        p.etape = "the parent's subject"
        matieres = {m["code"]: m["nom"] for m in p.base_initiale["matieres"]}
        nouvelle = next(code for code, nom in matieres.items() if nom and code != initiaux[cours]["matiere"])
        p.double_cliquer(cellule_du_cours(p, cours, "ColCoursMatiere"))
        choisir_matiere(p, matieres[nouvelle])
        p.attendre(lambda: cellule_du_cours(p, cours, "ColCoursMatiere").texte.strip() == matieres[nouvelle], 30,
                   "the parent's subject cell does not show %s" % matieres[nouvelle])
        p.capture("matiere")

        p.etape = "the memo of the two children"
        p.double_cliquer(cellule_du_cours(p, cours, "ColCoursMemo"))
        p.attendre_fenetre(titre="Affecter", active=True)
        p.taper(MEMO)
        p.capture("memo-saisie")
        p.cliquer(p.fenetre(titre="Affecter").un(texte="Valider"))
        # A value the children share shows on the parent's row alone.
        p.attendre(lambda: cellule_du_cours(p, cours, "ColCoursMemo").texte.strip() == MEMO and
                   all(cellule_du_cours(p, c, "ColCoursMemo").texte.strip() == "" for c in enfants), 30,
                   "the family's memo does not show once on the parent's row")
        p.capture("memo")

        p.enregistrer(clavier=True)
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = {c["numero"]: c for c in p.lire_base()["cours"]}
        pere = apres[cours]
        if pere["genre"] != 0:
            raise parcours.EchecParcours("the course %d is not a parent in the saved base: %s" % (cours, pere))
        fils = [c for c in apres.values() if c["pere"] == cours]
        if sorted(c["numero"] for c in fils) != sorted(enfants):
            raise parcours.EchecParcours("the saved parent's children are %s, not %s" % (
                [c["numero"] for c in fils], enfants))
        for c in [pere] + fils:
            for champ, valeur in (("regroupement", GROUPEMENT), ("matiere", nouvelle)):
                if c[champ] != valeur:
                    raise parcours.EchecParcours("course %d's %s is %r in the saved base, not %r" % (
                        c["numero"], champ, c[champ], valeur))
        for c in fils:
            if c["memo"] != MEMO:
                raise parcours.EchecParcours("child %d's memo is %r, not %r" % (c["numero"], c["memo"], MEMO))
        types = sorted(c["typologie"] for c in fils)
        if types != sorted([TYPE, initiaux[cours]["typologie"]]):
            raise parcours.EchecParcours("the children's types are %s" % types)
        groupes = [c["numero"] for c in apres.values() if c["regroupement"] and c["numero"] not in [cours] + enfants]
        if groupes:
            raise parcours.EchecParcours("other courses took a grouping: %s" % groupes)


if __name__ == "__main__":
    parcours.lancer(parcours_cellules_famille)
