"""The students managed one by one (Paramètres > Élèves et cursus, "Gérer
les élèves un à un"), then the students' tab as a new user first sees it:
its list shows every student of the sample at once (the count "N / N"),
with the first box on the classes, no kind to choose first. A student
typed on the list's creation line (name, first name, the birth date
offered, the sex F): the entries walk the line, the count grows by one and
the row shows him; the base saved and read back (".ELE") holds him."""

import re

import parcours

ELEVES = "TFicheListeEtudiants"
NOM, PRENOM = "Dupuis", "Léna"
TITRE = "Paramètres"


def compte(p):
    """The students shown and the students of the base: the list's "N / M"."""
    liste = p.fenetre_principale().un(classe=ELEVES)
    for c in liste.tous():
        m = re.match(r"^\s*(\d+)\s*/\s*(\d+)\s*$", c.texte or "")
        if m:
            return int(m.group(1)), int(m.group(2))
    raise parcours.EchecParcours("the students list shows no count")


def gerer_les_eleves(p):
    p.etape = "students managed"
    p.menu("Paramètres", re.compile(r"^\s*Élèves et cursus\s*$"))
    fenetre = p.attendre_fenetre(titre=TITRE, delai=60)
    case = p.attendre(lambda: p.fenetre(titre=TITRE).trouver(texte="Gérer les élèves un à un"), 30,
                      "the settings show no box to manage the students")[0]
    if not case.coche:
        p.cliquer(case)
        p.attendre(lambda: p.fenetre(titre=TITRE).un(texte="Gérer les élèves un à un").coche, 30,
                   "the box does not tick")
    p.capture("eleves-geres")
    p.repondre(fenetre, "Fermer")
    p.attendre(lambda: "ETUDIANTS" in [c for c, _ in p.onglets()], 30, "no students' tab after the box is ticked")


def parcours_eleves():
    with parcours.Parcours("eleves") as p:
        p.demarrer()
        nombre = len(p.base_initiale["eleves"])
        gerer_les_eleves(p)

        p.etape = "students' tab"
        p.ouvrir_onglet("ETUDIANTS")
        p.ouvrir_affichage("LISTE")
        p.attendre(lambda: compte(p) == (nombre, nombre), 30,
                   "the students list does not show its %d students at once" % nombre)
        p.capture("eleves")
        genre = p.fenetre_principale().un(classe=ELEVES).un(classe="TQSbsSkinComboBox")
        if not genre.texte.strip():
            raise parcours.EchecParcours("the students list's first box shows no kind")
        p.noter("the students list shows its %d students, its first box on %r" % (nombre, genre.texte))

        p.etape = "a student created"
        offerts = p.creer_dans_liste(ELEVES, {"ColEleveNom": NOM, "ColElevePrenom": PRENOM, "ColEleveSexe": "F"})
        for colonne in ("ColEleveNom", "ColElevePrenom"):
            if offerts.get(colonne, "").strip():
                raise parcours.EchecParcours("the creation line opens %s with %r" % (colonne, offerts[colonne]))
        if "ColEleveNaissance" not in offerts:
            raise parcours.EchecParcours("the creation line never offered the birth date: %s" % sorted(offerts))
        p.attendre(lambda: compte(p)[1] == nombre + 1, 30, "the students' count stays at %d" % nombre)
        p.attendre(lambda: p.lignes_contenant(p.liste_affichee(ELEVES), NOM), 30, "the new student does not show")
        p.capture("eleve-cree")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        eleves = p.lire_base()["eleves"]
        trouves = [e for e in eleves if e["nom"] == NOM]
        if len(eleves) != nombre + 1 or len(trouves) != 1:
            raise parcours.EchecParcours("the saved base holds %d students, %d named %s" % (len(eleves), len(trouves),
                                                                                            NOM))
        if trouves[0]["prenom"] != PRENOM or trouves[0]["sexe"] != 1:
            raise parcours.EchecParcours("the saved student: %s" % trouves[0])
        p.noter("the student %s %s read back among %d" % (NOM, PRENOM, len(eleves)))


if __name__ == "__main__":
    parcours.lancer(parcours_eleves)
