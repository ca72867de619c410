"""The cues of a move and a "Non" to its question, then the automatic
placement. A placed course clicked twice on the courses tab's grid shows
its move frame: over the frame's edges the pointer takes the resize
cursors, in its middle the default one. The frame dropped on another of
the teacher's courses stays there; the course card names the teacher in
red and, over his row's indicator cell, tells "... a déjà cours à cette
place". A double click asks the move question: "Non" leaves the course
where it was and the frame where it was dropped; the next drag moves the
frame again, to a free day, and a double click with "Oui" moves the
course there. Another course taken off the grid, the automatic placement
(Placement > Lancer un placement automatique..., "Lancer le calcul")
places it again. The base saved and read back: both courses placed (the
calculation may have moved again the course placed by hand, which is not
locked); the program started again shows its block where the base
says."""

import parcours
from parcours_calcul import TITRE as TITRE_CALCUL, bouton
from parcours_deplacement import (bloc_du_cours, cadre, choisir_cours, colonnes_des_jours, grille, montrer_cadre,
                                  premier_cours_liste)

CURSEURS_BORDS = (3, 4, 5)  # an edge that moves down, up, or both (time runs down)


def fiche(p):
    return p.attendre(lambda: p.ecran().fenetre(classe="TFicheCours"), 30, "the course card is not shown")


def cellule_fiche(p, texte, colonne):
    """A cell of the course card's lists on the row showing the text: its
    name cell ("1") or its indicators' cell ("2")."""
    for liste in fiche(p).trouver(classe="TOWKStringList"):
        rangee = next((e for e in liste.elements_de("cellule") if "ligne_donnee" in e.attributs
                       and e.attributs.get("nom_colonne") == "1" and e.texte.strip() == texte), None)
        if rangee:
            return next(e for e in liste.elements_de("cellule", ligne_donnee=rangee.attributs["ligne_donnee"])
                        if e.attributs.get("nom_colonne") == colonne)
    raise parcours.EchecParcours("the course card shows no row %r" % texte)


def rouge(image, rect):
    """Whether the text drawn in the rectangle of a screenshot has red pixels
    (strong red, little green and blue)."""
    image = image.convert("RGB")
    for x in range(rect.x, rect.droite):
        for y in range(rect.y, rect.bas):
            r, g, b = image.getpixel((x, y))
            if r > 180 and g < 80 and b < 80:
                return True
    return False


def parcours_deplacement_question():
    with parcours.Parcours("deplacement_question") as p:
        p.demarrer()
        base = p.base_initiale
        places = {c["numero"]: c for c in base["cours"] if c["place"] and len(c["ressources"].get("professeurs", [])) == 1}
        professeurs = {r["nom"]: r for r in base["ressources"]["professeurs"] if r["nom"]}
        p.ouvrir_onglet("COURS")
        cours = premier_cours_liste(p, places)
        if cours is None:
            raise parcours.EchecParcours("the course list shows no placed course")
        depart = places[cours]
        nom = depart["ressources"]["professeurs"][0]
        enseignant = "%s %s" % (nom, professeurs[nom]["prenom"])
        p.noter("course %d of %s on day %d at place %d" % (cours, enseignant, depart["jour"], depart["heure"]))

        p.etape = "the move frame"
        choisir_cours(p, cours)
        forme = montrer_cadre(p, cours)
        hauteur_place = forme.rect.h // max(1, depart["duree"])

        p.etape = "cursors over the frame"
        vus = {}
        for nom_point, dy in (("top", 2), ("middle", forme.rect.h // 2), ("bottom", forme.rect.h - 3)):
            p.deplacer((forme.centre[0], forme.rect.y + dy))
            # The program sets the cursor when it handles the pointer's move,
            # which may come after the first reading: wait a little for the
            # cursor the place should show, and keep the last one seen.
            attendus = (0,) if nom_point == "middle" else CURSEURS_BORDS

            def curseur_attendu():
                c = p.attendre(lambda: cadre(p), 10, "the move frame went").curseur
                vus[nom_point] = c
                return c in attendus
            try:
                p.attendre(curseur_attendu, 3, "")
            except parcours.EchecParcours:
                pass
        p.noter("cursors over the frame: %s" % vus)
        if vus["middle"] != 0 or not any(vus[b] in CURSEURS_BORDS for b in ("top", "bottom")):
            raise parcours.EchecParcours("over the move frame the cursors are %s: no resize cursor on its edges, "
                                         "or one in its middle" % vus)

        p.etape = "drop on a busy place"
        autre = next((e for e in grille(p).elements_de("bloc") if e.attributs.get("cours") != str(cours)
                      and e.rect.h >= forme.rect.h - 4), None) or \
            next((e for e in grille(p).elements_de("bloc") if e.attributs.get("cours") != str(cours)), None)
        if autre is None:
            raise parcours.EchecParcours("the teacher's grid shows none of his other courses")
        prise = (forme.centre[0], forme.rect.y + hauteur_place // 2)
        p.glisser(prise, (autre.centre[0], autre.rect.y + hauteur_place // 2))
        p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - autre.centre[0]) < 30
                   and abs(cadre(p).rect.y - autre.rect.y) < hauteur_place // 2, 30,
                   "the move frame does not stay on the teacher's other course")
        p.eloigner_souris()
        nom_cellule = cellule_fiche(p, enseignant, "1")
        image = p.capture("cadre-sur-un-cours")
        if not rouge(image, nom_cellule.rect):
            raise parcours.EchecParcours("with the frame on another of his courses the card does not name %s in red"
                                         % enseignant)
        p.deplacer(cellule_fiche(p, enseignant, "2"))
        bulle = p.attendre(lambda: next((f for f in p.ecran().affichees() if "Hint" in f.classe or "Bulle" in f.classe),
                                        None), 20, "no hint over the teacher's indicators on the card")
        texte_bulle = p.texte_fenetre(bulle) or bulle.titre
        p.capture("bulle-fiche")
        if enseignant not in texte_bulle or "déjà cours à cette place" not in texte_bulle:
            raise parcours.EchecParcours("the hint over the teacher's indicators says %r" % texte_bulle)
        p.noter("hint: %r" % texte_bulle)

        p.etape = "double click, Non"
        depose = cadre(p)
        p.double_cliquer(depose)
        question = p.attendre(lambda: p._question("Non"), 30, "no question after the double click on the frame")
        texte = p.texte_fenetre(question[0])
        p.capture("question-deplacement")
        if "Confirmez-vous ce déplacement" not in texte:
            raise parcours.EchecParcours("moving the course asks %r" % texte)
        p.cliquer(question[1])
        p.attendre(lambda: not p._question("Non"), 30, "the question stays after 'Non'")
        p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - depose.centre[0]) < 10
                   and abs(cadre(p).rect.y - depose.rect.y) < 10, 30, "after 'Non' the frame left the place it was on")
        colonnes = colonnes_des_jours(p)
        if abs(bloc_du_cours(p, cours).centre[0] - colonnes[depart["jour"]]) >= 30:
            raise parcours.EchecParcours("after 'Non' the course left its day")
        p.capture("apres-non")

        p.etape = "the next drag"
        cible = max((j for j in colonnes if j != depart["jour"]), key=lambda j: abs(j - depart["jour"]))
        origine = bloc_du_cours(p, cours)
        forme = cadre(p)
        prise = (forme.centre[0], forme.rect.y + hauteur_place // 2)
        p.glisser(prise, (colonnes[cible], origine.rect.y + hauteur_place // 2))
        p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - colonnes[cible]) < 30
                   and abs(cadre(p).rect.y - origine.rect.y) < hauteur_place // 2, 30,
                   "after 'Non' a drag does not move the frame")
        p.capture("second-glissement")
        p.double_cliquer(cadre(p))
        p.repondre_question("Oui", texte="Confirmez-vous ce déplacement")
        p.attendre(lambda: bloc_du_cours(p, cours) and abs(bloc_du_cours(p, cours).centre[0] - colonnes[cible]) < 30,
                   60, "the course's block is not on the day it was moved to")
        p.capture("cours-deplace")

        p.etape = "another course unplaced"
        p.touche("Escape")
        second = next((int(e.attributs["element"]) for e in
                       p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne")
                       if int(e.attributs.get("element", 0)) in places and int(e.attributs["element"]) != cours
                       and places[int(e.attributs["element"])]["ressources"]["professeurs"] != [nom]
                       and not set(places[int(e.attributs["element"])]["ressources"].get("classes", []))
                       & set(depart["ressources"].get("classes", []))), None)
        if second is None:
            raise parcours.EchecParcours("the course list shows no other teacher's course")
        choisir_cours(p, second)
        p.attendre(lambda: bloc_du_cours(p, second), 30, "the grid shows no block of the second course")
        p.menu("État", "Dépositionner", "la sélection")
        p.repondre_question("Oui", texte="retirer de la grille")
        p.attendre(lambda: bloc_du_cours(p, second) is None, 30, "the second course keeps its block")

        p.etape = "automatic placement"
        p.menu("Placement", "Lancer un placement automatique...")
        p.attendre_fenetre(titre=TITRE_CALCUL, delai=60)
        p.cliquer(bouton(p, "Lancer le calcul"))
        p.attendre(lambda: bouton(p, "Arrêter le calcul").actif or bouton(p, "Lancer le calcul").actif, 30,
                   "the run does not start")
        p.attendre(lambda: bouton(p, "Lancer le calcul").actif and not bouton(p, "Arrêter le calcul").actif, 600,
                   "the run does not end")
        p.capture("calcul-fini")
        p.cliquer(bouton(p, "Fermer"))
        p.attendre_fermeture(titre=TITRE_CALCUL, delai=60)

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        lus = {c["numero"]: c for c in p.lire_base()["cours"]}
        apres = lus[cours]
        # The calculation may move again a course placed by hand (unless the
        # placement settings lock it): the course stays placed, and the
        # program started again shows it where the base says.
        if not apres["place"]:
            raise parcours.EchecParcours("the automatic placement left the moved course %d unplaced" % cours)
        if not lus[second]["place"]:
            raise parcours.EchecParcours("the automatic placement left course %d unplaced" % second)
        p.noter("after the calculation the moved course is on day %d at place %d" % (apres["jour"], apres["heure"]))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        p.ouvrir_onglet("COURS")
        choisir_cours(p, cours)
        bloc = p.attendre(lambda: bloc_du_cours(p, cours), 60, "after a restart the grid shows no block of the course")
        colonnes = p.attendre(lambda: apres["jour"] in colonnes_des_jours(p) and colonnes_des_jours(p), 60,
                              "after a restart the grid titles no column for day %d" % apres["jour"])
        if abs((bloc_du_cours(p, cours) or bloc).centre[0] - colonnes[apres["jour"]]) >= 30:
            raise parcours.EchecParcours("after a restart the course's block is not on day %d" % apres["jour"])
        p.capture("apres-redemarrage")
        p.quitter(clavier=True, reponse="Non")
        p.noter("course %d moved to day %d after a 'Non'; course %d placed again by the calculation"
                % (cours, cible, second))


if __name__ == "__main__":
    parcours.lancer(parcours_deplacement_question)
