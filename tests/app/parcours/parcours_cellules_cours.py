"""The course list's cells edited in place and the commands of the course
selection, on the sample base. The memo column shown through Édition >
Personnaliser les listes... (">>", "Valider"). A double click on a course's
duration cell opens the pick list of durations, where another duration is
chosen: the cell shows it. A double click on another course's state cell
opens the state dialog: "Verrouiller à sa place" locks it (the cell shows
the lock), then, the cell edited again, "Dépositionner" takes it off the
grid ("Non placé"). The place cell of the first course shows its
sessions ("Séances du cours"); the placement-properties cell of a fifth
course opens its dialog, where "Place variable" is chosen. Two courses
selected (a click, then Ctrl and a click):
Édition > Modifier > La typologie... offers the types, and the question
(ended by its weeks remark) answered Oui gives the type chosen to both;
Édition > Modifier > Un mémo... gives both the text typed, after its
question. The base saved and read back: the first course has its new
duration, the second is unplaced, the fifth has a variable place, the two
others carry the type and the memo, and no other course changed."""

import re

import parcours

CADRE = "TFicheListeCours2"
COLONNES = "Colonnes des listes"
MEMO = "Salle informatique réservée"
TYPE = "TP"


def lignes(p):
    """The course list's rows in view, each with its course."""
    return p.fenetre_principale().un(classe=CADRE).elements_de("ligne")


def ligne_du_cours(p, cours):
    return next((l for l in lignes(p) if l.attributs.get("element") == str(cours)), None)


def cellule_du_cours(p, cours, colonne):
    """The cell of a course's row in a column, once in view: the list is
    scrolled to the right a page at a time through its scroll bar until the
    column shows, at most twice its number of pages."""
    for _ in range(12):
        ligne = ligne_du_cours(p, cours)
        if ligne is None:
            raise parcours.EchecParcours("the course %s has no row in view" % cours)
        liste = p.liste_affichee(CADRE)
        for e in liste.elements_de("cellule", ligne_donnee=ligne.attributs["ligne_donnee"]):
            if e.attributs.get("nom_colonne") == colonne and e.rect.l > 8:
                return e
        barre = p.fenetre_principale().un(classe=CADRE).un(classe="TQSAscenseurHListe").un(classe="TQSbsSkinScrollBar")
        # A click in the bar right of its thumb moves a page on.
        p.cliquer((barre.rect.droite - 24, barre.rect.centre[1]))
        p.eloigner_souris()
    raise parcours.EchecParcours("the column %s never shows in the course list" % colonne)


def ouvrir_liste(p, colonnes):
    """The program started on the sample base, the courses' tab's list
    display with those columns shown besides its own; answers the courses
    of the base as it was, by number."""
    p.demarrer()
    initiaux = {c["numero"]: c for c in p.base_initiale["cours"]}
    p.ouvrir_onglet("COURS")
    p.ouvrir_affichage("LISTE")
    p.attendre(lambda: lignes(p), 60, "the course list shows no row")
    montrer_colonnes(p, colonnes)
    return initiaux


def fenetres_ouvertes(p):
    """The windows shown besides the main window and its course card."""
    return [f for f in p.ecran().affichees() if f.genre != "menu" and f.classe not in ("TEcranPrincipalMonoposte",
                                                                                      "TFicheCours")]


def montrer_colonnes(p, libelles):
    """Édition > Personnaliser les listes...: each column of those long
    titles chosen among the offered ones and passed to the shown ones
    (">>"), then "Valider"."""
    p.etape = "columns shown"
    p.menu("Édition", "Personnaliser les listes...")
    p.attendre_fenetre(titre=COLONNES, active=True)
    p.capture("colonnes")
    for libelle in libelles:
        offertes = p.fenetre(titre=COLONNES).un(classe="TOWKStringList")
        cellule = next((e for e in offertes.elements_de("cellule") if "ligne_donnee" in e.attributs and
                        e.texte.strip() == libelle), None)
        if cellule is None:
            raise parcours.EchecParcours("the column editor offers no column %r" % libelle)
        p.cliquer(cellule)
        p.cliquer(p.fenetre(titre=COLONNES).un(texte=">>"))
        p.attendre(lambda: not any(e.texte.strip() == libelle for e in p.fenetre(titre=COLONNES).un(
            classe="TOWKStringList").elements_de("cellule")), 20, "%r is still offered after '>>'" % libelle)
    p.capture("colonnes-choisies")
    p.cliquer(p.fenetre(titre=COLONNES).un(texte="Valider"))
    p.attendre_fermeture(titre=COLONNES)
    titres = {e.attributs.get("nom_colonne") for e in p.liste_affichee(CADRE).elements_de("cellule", titre="1")}
    p.noter("columns in view: %s" % sorted(t for t in titres if t))


def choisir_ligne(p, titre, texte, colonne=None):
    """The shared pick list of that title: the row showing that text (in
    that column when given) chosen by a double click."""
    f = p.attendre_fenetre(titre=titre, active=True)
    p.capture("choix-" + titre)
    liste = f.un(classe="TOWKStringList")
    ligne = next((e for e in liste.elements_de("cellule") if "ligne_donnee" in e.attributs and
                  e.texte.strip() == texte and colonne in (None, e.attributs.get("nom_colonne"))), None)
    if ligne is None:
        raise parcours.EchecParcours("the pick list %r offers no row %r: %s" % (
            titre, texte, [e.texte for e in liste.elements_de("cellule") if "ligne_donnee" in e.attributs]))
    p.double_cliquer(ligne)
    p.attendre_fermeture(titre=titre)


def dialogue_etat(p, bouton):
    """The state dialog: the radio button of that caption, then Valider."""
    f = p.attendre_fenetre(classe="TFicheEtatCours", active=True)
    p.capture("etat-" + bouton)
    radio = f.un(texte=re.compile("^" + re.escape(bouton)))
    if not radio.actif:
        raise parcours.EchecParcours("the state dialog's %r is disabled" % bouton)
    p.cliquer(radio)
    p.attendre(lambda: p.fenetre(classe="TFicheEtatCours").un(texte=re.compile("^" + re.escape(bouton))).coche, 20,
               "a click leaves %r unticked" % bouton)
    p.cliquer(p.fenetre(classe="TFicheEtatCours").un(texte="Valider"))
    p.attendre_fermeture(classe="TFicheEtatCours")


def parcours_cellules_cours():
    with parcours.Parcours("cellules_cours") as p:
        initiaux = ouvrir_liste(p, ["Mémo"])
        # Four placed simple courses of two hours, not of the type TYPE,
        # among the first rows.
        vus = [int(l.attributs["element"]) for l in lignes(p)[:12]]
        places = [c for c in vus if initiaux[c]["place"] and initiaux[c]["genre"] == 2 and initiaux[c]["duree"] == 2
                  and initiaux[c]["typologie"] != TYPE]
        if len(places) < 5:
            raise parcours.EchecParcours("fewer than five placed courses of two hours among the first rows: %s" % vus)
        duree, etat, memo_a, memo_b, variable = places[:5]

        p.etape = "duration"
        p.double_cliquer(cellule_du_cours(p, duree, "ColCoursDuree"))
        choisir_ligne(p, "Durée", "1h00")
        p.attendre(lambda: cellule_du_cours(p, duree, "ColCoursDuree").texte.strip() == "1h00", 30,
                   "the duration cell does not show 1h00")
        p.capture("duree")

        p.etape = "state: locked"
        p.double_cliquer(cellule_du_cours(p, etat, "ColCoursEtat"))
        dialogue_etat(p, "Verrouiller")
        p.capture("verrouille")
        p.etape = "state: unplaced"
        p.double_cliquer(cellule_du_cours(p, etat, "ColCoursEtat"))
        dialogue_etat(p, "Dépositionner")
        p.attendre(lambda: cellule_du_cours(p, etat, "ColCoursJourHeure").texte.strip() == "Non placé", 30,
                   "the unplaced course's place cell does not say 'Non placé'")
        p.capture("depositionne")

        p.etape = "the sessions of a place"
        p.double_cliquer(cellule_du_cours(p, duree, "ColCoursJourHeure"))
        seances = p.attendre_fenetre(titre="Séances du cours", active=True)
        p.capture("seances")
        if not [e for e in seances.un(classe="TOWKStringList").elements_de("cellule") if "ligne_donnee" in e.attributs]:
            raise parcours.EchecParcours("the sessions' dialog of a placed course shows no row")
        p.repondre(seances, "Fermer")

        p.etape = "placement properties"
        p.double_cliquer(cellule_du_cours(p, variable, "ColCoursFractionnement"))
        proprietes = p.attendre_fenetre(titre="Propriétés de placement", active=True)
        p.capture("proprietes")
        p.cliquer(proprietes.un(texte="Place variable"))
        p.attendre(lambda: p.fenetre(titre="Propriétés de placement").un(texte="Place variable").coche, 20,
                   "a click leaves 'Place variable' unticked")
        p.repondre(p.fenetre(titre="Propriétés de placement"), "Valider")
        p.capture("variable")

        p.etape = "two courses selected"
        p.cliquer(cellule_du_cours(p, memo_a, "ColCoursMatiere"))
        p.xdotool("keydown", "ctrl")
        try:
            p.cliquer(cellule_du_cours(p, memo_b, "ColCoursMatiere"))
        finally:
            p.xdotool("keyup", "ctrl")
        p.attendre(lambda: ligne_du_cours(p, memo_a).selectionne and ligne_du_cours(p, memo_b).selectionne, 30,
                   "Ctrl and a click do not select both courses")
        p.eloigner_souris()

        p.etape = "the selection's type"
        p.menu("Édition", "Modifier", "La typologie...")
        choisir_ligne(p, "Types de cours", TYPE)
        question = p.repondre_question("Oui", "Donner ce type aux cours choisis")
        # The card's weeks are all among the working weeks: the remark is " ?".
        if "Donner ce type aux cours choisis ?" not in question:
            raise parcours.EchecParcours("the type's question does not end with its weeks remark: %r" % question)
        p.attendre(lambda: all(cellule_du_cours(p, c, "ColCoursTypologie").texte.strip() == TYPE
                               for c in (memo_a, memo_b)), 30, "the two courses' type cells do not show %r" % TYPE)
        p.capture("type")

        p.etape = "the selection's memo"
        p.menu("Édition", "Modifier", "Un mémo...")
        # The memo's entry has the keyboard as its window opens.
        p.attendre_fenetre(titre="Affecter", active=True)
        p.taper(MEMO)
        p.capture("memo-saisie")
        p.cliquer(p.fenetre(titre="Affecter").un(texte="Valider"))
        p.repondre_question("Oui", "Voulez-vous donner ce mémo aux cours")
        p.attendre(lambda: all(cellule_du_cours(p, c, "ColCoursMemo").texte.strip() == MEMO for c in (memo_a, memo_b)),
                   30, "the memo cells of the two courses do not show the memo")
        p.capture("memo")

        p.enregistrer(clavier=True)
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = {c["numero"]: c for c in p.lire_base()["cours"]}
        attendus = {duree: {"duree": 1}, etat: {"etat": 3, "place": False}, variable: {"mode_placement": 1},
                    memo_a: {"memo": MEMO, "typologie": TYPE}, memo_b: {"memo": MEMO, "typologie": TYPE}}
        for cours, champs in attendus.items():
            for champ, valeur in champs.items():
                if apres[cours][champ] != valeur:
                    raise parcours.EchecParcours("course %d's %s is %r in the saved base, not %r"
                                                 % (cours, champ, apres[cours][champ], valeur))
        autres = [c for c in initiaux if c not in attendus and any(
            apres.get(c, {}).get(k) != initiaux[c][k]
            for k in ("duree", "etat", "memo", "typologie", "mode_placement", "jour", "heure"))]
        if autres:
            raise parcours.EchecParcours("other courses changed: %s" % autres[:10])


if __name__ == "__main__":
    parcours.lancer(parcours_cellules_cours)
