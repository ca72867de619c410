"""An unplaced course placed by hand from its teacher's timetable. A placed
course is taken off the grid (État > Dépositionner > la sélection); on the
teachers' timetable display, its teacher chosen and another of his courses
clicked (the unplaced one leaves the card), "Cours non placés" opens the
list of his unplaced courses ("Cours non placés de ..."), which shows the
course's duration, subject, class and room; a double click on its row
makes it the selection: the grid shows it at its best place with the move
frame and the best-place frame. The frame dragged to another day, a double
click on it places the course there after "Confirmez-vous ce placement ?".
Right after the course is unplaced, "Cours non placés" beside the course
list is offered. The base saved and read back: the course is placed on
that day at the frame's hour; the program started again shows its block on
that day."""

import re

import parcours
from parcours_deplacement import bloc_du_cours, cadre, choisir_cours, colonnes_des_jours, grille

TITRE = re.compile(r"^Cours non placés de ")
HEURE = re.compile(r"^\d\dh\d\d$")


def bouton_non_places(p):
    return p.fenetre_principale().un(classe="TQSbsSkinButton", texte="Cours non placés")


def meilleure_place(p):
    return next(iter(p.fenetre_principale().trouver(classe="TBlocShapeMeilleurePlace")), None)


def choisir_enseignant(p, nom, prenom):
    """The teacher's row clicked in the teachers' list; waits until the grid
    is titled with his name."""
    liste = p.liste_affichee("TFicheListeProfesseur")
    cellule = next((e for e in liste.elements_de("cellule", nom_colonne="ColProfNom")
                    if "ligne_donnee" in e.attributs and e.texte.strip() == nom), None)
    if cellule is None:
        raise parcours.EchecParcours("the teachers' list shows no row %r" % nom)
    p.cliquer(cellule)
    p.attendre(lambda: "%s %s" % (nom, prenom) in titre_grille(p), 30,
               "the grid is not titled with %s %s once he is chosen" % (nom, prenom))


def titre_grille(p):
    """The caption of the first grid panel (its title band's text)."""
    return " ".join([c.texte for c in grille(p).tous() if c.texte] +
                    [t["texte"] for c in grille(p).tous() for t in c.textes if "emploi du temps" in t["texte"]])


def heure_du_cadre(p, forme, libelles):
    """The place of the day where the frame starts: the hour label of the
    grid's row under its top edge."""
    titres = [(t["rect"][1] + t["rect"][3] // 2, t["texte"]) for c in grille(p).tous() for t in c.textes
              if HEURE.match(t["texte"])]
    if not titres:
        raise parcours.EchecParcours("the grid titles no hour")
    y, texte = min(titres, key=lambda t: abs(t[0] - forme.rect.y))
    return libelles.index(texte)


def parcours_non_places():
    with parcours.Parcours("non_places") as p:
        p.demarrer()
        base = p.base_initiale
        professeurs = {r["nom"]: r for r in base["ressources"]["professeurs"] if r["nom"]}
        places = {c["numero"]: c for c in base["cours"] if c["place"] and len(c["ressources"].get("professeurs", [])) == 1}
        p.ouvrir_onglet("COURS")
        lignes = p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne")
        # A course whose teacher teaches others: one of them is clicked on his grid.
        cours = next((int(e.attributs["element"]) for e in lignes if int(e.attributs.get("element", 0)) in places and
                      sum(1 for c in places.values() if c["ressources"]["professeurs"] ==
                          places[int(e.attributs["element"])]["ressources"]["professeurs"]) > 1), None)
        if cours is None:
            raise parcours.EchecParcours("the course list shows no placed course of a teacher with others")
        depart = places[cours]
        nom = depart["ressources"]["professeurs"][0]
        prenom = professeurs[nom]["prenom"]
        p.noter("course %d of %s on day %d at place %d" % (cours, nom, depart["jour"], depart["heure"]))

        p.etape = "unplace the course"
        choisir_cours(p, cours)
        p.attendre(lambda: bloc_du_cours(p, cours), 30, "the grid shows no block of the course")
        p.menu("État", "Dépositionner", "la sélection")
        p.repondre_question("Oui", texte="retirer de la grille")
        p.attendre(lambda: bloc_du_cours(p, cours) is None, 30, "the unplaced course keeps its block")
        # The teacher's timetable beside the list offers his unplaced course at once.
        p.attendre(lambda: bouton_non_places(p).actif, 30,
                   "'Cours non placés' stays disabled beside the list once the course is unplaced")
        p.capture("cours-depositionne")

        p.etape = "the teacher's timetable"
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        choisir_enseignant(p, nom, prenom)
        autre = p.attendre(lambda: next((e for e in grille(p).elements_de("bloc") if e.attributs.get("cours") != str(cours)),
                                        None), 30, "the teacher's grid shows none of his other courses")
        p.cliquer(autre)
        classes_autre = next(c for c in base["cours"] if str(c["numero"]) == autre.attributs.get("cours"))["ressources"]
        classes_autre = classes_autre.get("classes", []) + classes_autre.get("salles", [])
        p.attendre(lambda: all(n in p.texte_fenetre(p.fenetre(classe="TFicheCours")) for n in classes_autre), 30,
                   "a click on another course's block does not show it on the course card")
        p.eloigner_souris()
        if cadre(p):
            raise parcours.EchecParcours("a first click on a placed course shows the move frame")
        p.capture("autre-cours")

        p.etape = "Cours non placés"
        p.attendre(lambda: bouton_non_places(p).actif, 30, "'Cours non placés' stays disabled for the teacher")
        p.cliquer(bouton_non_places(p))
        dialogue = p.attendre_fenetre(titre=TITRE, delai=30)
        p.capture("cours-non-places")
        if nom not in dialogue.titre:
            raise parcours.EchecParcours("the unplaced courses' list is titled %r, not with %s" % (dialogue.titre, nom))
        liste = dialogue.un(classe="TOWKStringList")
        rangee = [e for e in liste.elements_de("cellule") if e.attributs.get("ligne_donnee") == "1"]
        textes = [e.texte.strip() for e in rangee]
        attendus = [depart["nom_matiere"]] + depart["ressources"].get("classes", []) + depart["ressources"].get("salles", [])
        if any(a not in textes for a in attendus) or not any(nom in t for t in textes):
            raise parcours.EchecParcours("the list's row shows %s, not the course's %s and %s" % (textes, nom, attendus))
        if any(e.attributs.get("ligne_donnee") == "2" for e in liste.elements_de("cellule")):
            raise parcours.EchecParcours("the list shows more than the teacher's one unplaced course")
        p.double_cliquer(next(e for e in rangee if e.texte.strip() == depart["nom_matiere"]))
        p.attendre_fermeture(titre=TITRE, delai=30)
        forme = p.attendre(lambda: cadre(p), 60, "the course chosen in the list shows no move frame on the grid")
        p.attendre(lambda: meilleure_place(p), 30, "the unplaced course's best place is not framed")
        p.capture("meilleure-place")
        libelles = base["libelles_heures"]
        heure = heure_du_cadre(p, forme, libelles)

        p.etape = "drag to another day"
        colonnes = colonnes_des_jours(p)
        jour = min(colonnes, key=lambda j: abs(colonnes[j] - forme.centre[0]))
        hauteur_place = forme.rect.h // max(1, depart["duree"])
        cible = None
        for essai in sorted((j for j in colonnes if j != jour), key=lambda j: abs(j - jour), reverse=True):
            forme = cadre(p)
            prise = (forme.centre[0], forme.rect.y + hauteur_place // 2)
            p.glisser(prise, (colonnes[essai], prise[1]))
            p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - colonnes[essai]) < 30, 30,
                       "the move frame does not stay on the day it was dropped on")
            p.capture("cadre-depose-%d" % essai)
            p.double_cliquer(cadre(p))
            question = p.attendre(lambda: p._question("Oui") or p._question("OK") or p._question("Ok"), 30,
                                  "no question after the double click on the frame")
            texte = p.texte_fenetre(question[0])
            p.capture("question-%d" % essai)
            p.noter("day %d: %r" % (essai, texte))
            if question[1].texte.replace("&", "") == "Oui" and "retirera d'autres cours" not in texte:
                if "Confirmez-vous ce placement" not in texte:
                    raise parcours.EchecParcours("placing the unplaced course asks %r" % texte)
                p.cliquer(question[1])
                cible = essai
                break
            # A refusal, or a placement that would take others off: the next day.
            p.cliquer(p._question("Non")[1] if p._question("Non") else question[1])
        if cible is None:
            raise parcours.EchecParcours("the course could be placed on no other day")
        p.attendre(lambda: bloc_du_cours(p, cours) and abs(bloc_du_cours(p, cours).centre[0] - colonnes[cible]) < 30,
                   60, "the course's block is not on the day it was placed on")
        p.capture("cours-place")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = next(c for c in p.lire_base()["cours"] if c["numero"] == cours)
        if not apres["place"] or apres["jour"] != cible or apres["heure"] != heure:
            raise parcours.EchecParcours("the saved course is on day %d at place %d (placed: %s), not on day %d at %d"
                                         % (apres["jour"], apres["heure"], apres["place"], cible, heure))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        choisir_enseignant(p, nom, prenom)
        bloc = p.attendre(lambda: bloc_du_cours(p, cours), 60, "after a restart the grid shows no block of the course")
        colonnes = p.attendre(lambda: cible in colonnes_des_jours(p) and colonnes_des_jours(p), 60,
                              "after a restart the grid titles no column for day %d" % cible)
        bloc = bloc_du_cours(p, cours) or bloc
        if abs(bloc.centre[0] - colonnes[cible]) >= 30:
            raise parcours.EchecParcours("after a restart the course's block is not on day %d" % cible)
        p.capture("apres-redemarrage")
        p.quitter(clavier=True, reponse="Non")
        p.noter("course %d unplaced, then placed by hand on day %d at place %d" % (cours, cible, heure))


if __name__ == "__main__":
    parcours.lancer(parcours_non_places)
