"""The pick list's filters as the user leaves them. In the course creation
dialog (Ctrl+N), a subject picked, the teachers' pick list opens with
"Seulement les éléments extraits" shown and ticked and "Valider" disabled;
a click unticks the box, the list prepared again keeps it unticked and
offers at least the rows it offered; a teacher clicked enables "Valider",
which picks him. The teachers' pick list opened again keeps the box
unticked; "Fermer" closes it with nothing picked. A class picked, "Créer"
makes the course. The base saved and read back: one course more, with
that teacher and class."""

import parcours
import parcours_creation_cours as creation

TITRE = "Enseignants"
EXTRAITS = "Seulement les éléments extraits"


def case_extraits(p):
    return p.fenetre(titre=TITRE).un(classe="TQSSkinCheckBox", texte=EXTRAITS)


def valider(p):
    return p.fenetre(titre=TITRE).un(classe="TQSbsSkinButton", texte="Valider")


def ouvrir_liste(p):
    plus = creation.liste_de_rubrique(p, "Enseignants").elements_de("cellule", ligne_donnee="1")
    if not plus:
        raise parcours.EchecParcours("the teachers' list of the creation dialog has no row to add from")
    p.double_cliquer(plus[0])
    return p.attendre_fenetre(titre=TITRE, delai=30)


def parcours_selection_filtres():
    with parcours.Parcours("selection_filtres") as p:
        p.demarrer()
        base = p.base_initiale
        avant = {c["numero"] for c in base["cours"]}
        professeurs = [r["nom"] for r in base["ressources"]["professeurs"] if r["nom"]]
        p.etape = "creation dialog"
        p.touche("ctrl+n")
        p.attendre_fenetre(titre=creation.TITRE, delai=60, active=True)
        creation.choisir(p, "Matière", "Matières", [m["nom"] for m in base["matieres"] if m["nom"]])

        p.etape = "teachers' pick list"
        ouvrir_liste(p)
        p.capture("enseignants")
        if not case_extraits(p).coche:
            raise parcours.EchecParcours("the teachers' pick list opens with %r unticked" % EXTRAITS)
        if valider(p).actif:
            raise parcours.EchecParcours("'Valider' is enabled before a teacher is chosen")
        offerts = creation.lignes_de(p.fenetre(titre=TITRE), professeurs)
        if not offerts:
            raise parcours.EchecParcours("the teachers' pick list offers no teacher of the base")

        p.etape = "untick the extracted filter"
        p.cliquer(case_extraits(p))
        p.attendre(lambda: not case_extraits(p).coche, 30, "a click leaves %r ticked" % EXTRAITS)
        p.capture("extraits-decoche")
        apres = p.attendre(lambda: creation.lignes_de(p.fenetre(titre=TITRE), professeurs), 30,
                           "with %r unticked the pick list offers no teacher" % EXTRAITS)
        if len(apres) < len(offerts):
            raise parcours.EchecParcours("with %r unticked the pick list offers %d teachers, fewer than %d"
                                         % (EXTRAITS, len(apres), len(offerts)))
        if valider(p).actif:
            raise parcours.EchecParcours("'Valider' is enabled with no teacher chosen")

        p.etape = "choose and validate"
        professeur = apres[0].texte.strip()
        p.cliquer(apres[0])
        p.attendre(lambda: valider(p).actif, 30, "a teacher clicked leaves 'Valider' disabled")
        p.capture("enseignant-choisi")
        p.cliquer(valider(p))
        p.attendre_fermeture(titre=TITRE, delai=30)
        p.attendre(lambda: any(professeur in e.texte for e in creation.liste_de_rubrique(p, "Enseignants")
                               .elements_de("cellule")), 30,
                   "the teachers' list does not show %r once validated" % professeur)
        p.noter("teacher: %s" % professeur)

        p.etape = "the filter kept"
        ouvrir_liste(p)
        p.capture("enseignants-encore")
        if case_extraits(p).coche:
            raise parcours.EchecParcours("the teachers' pick list opened again ticks %r the user unticked" % EXTRAITS)
        p.cliquer(p.fenetre(titre=TITRE).un(classe="TQSbsSkinButton", texte="Fermer"))
        p.attendre_fermeture(titre=TITRE, delai=30)

        classe = creation.choisir(p, "Classes", "Classes", [r["nom"] for r in base["ressources"]["classes"]
                                                             if r["nom"]])
        p.etape = "create"
        creer = p.attendre(lambda: next((b for b in p.fenetre(titre=creation.TITRE).trouver(
            classe="TQSbsSkinButton", texte="Créer") if b.actif), None), 30,
            "'Créer' stays disabled with a subject, a teacher and a class")
        p.cliquer(creer)
        p.attendre_fermeture(titre=creation.TITRE, delai=60)
        p.capture("cours-cree")
        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")

        nouveaux = [c for c in p.lire_base()["cours"] if c["numero"] not in avant]
        if len(nouveaux) != 1:
            raise parcours.EchecParcours("%d new courses in the saved base, not one" % len(nouveaux))
        r = nouveaux[0]["ressources"]
        if len(r.get("professeurs", [])) != 1 or not professeur.startswith(r["professeurs"][0]) or \
                r.get("classes") != [classe]:
            raise parcours.EchecParcours("the new course is not the one made: %s" % nouveaux[0])
        p.noter("course %d made with %s and %s" % (nouveaux[0]["numero"], r["professeurs"], r["classes"]))


if __name__ == "__main__":
    parcours.lancer(parcours_selection_filtres)
