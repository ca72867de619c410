"""A course's duration changed from its move frame, then the course placed
with it. A placed course of two hours of one teacher clicked twice on the
courses tab's grid shows its move frame; its bottom edge dragged up by a
place, the frame ends an hour earlier and the program asks "Donner au
cours sa nouvelle durée ?": "Non" leaves the course two hours long, and
the same drag again with "Oui" makes it a course of an hour, still at its
place (the program goes on each time). Its move frame shown again and dragged
to another day, a double click and "Oui" to "Confirmez-vous ce
déplacement ?" place it there. The base saved and read back: the course
lasts an hour, on that day at its hour; the program started again shows
its block there, an hour high."""

import parcours
from parcours_deplacement import (bloc_du_cours, cadre, choisir_cours, colonnes_des_jours, montrer_cadre,
                                  premier_cours_liste)

QUESTION_DUREE = "Donner au cours sa nouvelle durée ?"


def raccourcir(p, forme, hauteur_place, reponse):
    """The frame's bottom edge, held where the pointer shows the resize
    cursor, dragged up a place; the program's question answered."""
    bord = (forme.centre[0], forme.rect.bas - 3)
    p.deplacer(bord)
    p.attendre(lambda: cadre(p) and cadre(p).curseur != 0, 10, "the frame's bottom edge shows no resize cursor")
    p.glisser(bord, (bord[0], bord[1] - hauteur_place))
    p.repondre_question(reponse, texte=QUESTION_DUREE)


def parcours_duree_cadre():
    with parcours.Parcours("duree_cadre") as p:
        p.demarrer()
        base = p.base_initiale
        longs = {c["numero"]: c for c in base["cours"]
                 if c["place"] and c["duree"] == 2 and len(c["ressources"].get("professeurs", [])) == 1}
        p.ouvrir_onglet("COURS")
        cours = premier_cours_liste(p, longs)
        if cours is None:
            raise parcours.EchecParcours("the course list shows no placed course of two hours of one teacher")
        depart = longs[cours]
        p.noter("course %d of two hours on day %d at place %d" % (cours, depart["jour"], depart["heure"]))

        p.etape = "the move frame"
        choisir_cours(p, cours)
        forme = montrer_cadre(p, cours)
        hauteur_place = forme.rect.h // 2
        p.noter("frame %r, %d pixels a place" % (forme.rect, hauteur_place))
        p.capture("cadre")

        p.etape = "the bottom edge dragged up a place, 'Non'"
        raccourcir(p, forme, hauteur_place, "Non")
        bloc = p.attendre(lambda: bloc_du_cours(p, cours), 60, "after 'Non' the grid shows no block of the course")
        if abs(bloc.rect.h - forme.rect.h) > 6:
            raise parcours.EchecParcours("after 'Non' the course's block is %d pixels high, not %d"
                                         % (bloc.rect.h, forme.rect.h))
        p.capture("duree-gardee")

        p.etape = "the bottom edge dragged up a place, 'Oui'"
        p.eloigner_souris()
        forme = cadre(p) or montrer_cadre(p, cours)
        raccourcir(p, forme, hauteur_place, "Oui")
        bloc = p.attendre(lambda: bloc_du_cours(p, cours) and abs(bloc_du_cours(p, cours).rect.h - hauteur_place) < 6
                          and bloc_du_cours(p, cours), 60,
                          "after 'Oui' the course's block is not an hour high")
        if abs(bloc.rect.y - forme.rect.y) > 6:
            raise parcours.EchecParcours("the shortened course's block %r does not start where it did %r"
                                         % (bloc.rect, forme.rect))
        p.capture("duree-changee")

        p.etape = "placed on another day"
        colonnes = colonnes_des_jours(p)
        cible = max((j for j in colonnes if j != depart["jour"]), key=lambda j: abs(j - depart["jour"]))
        p.eloigner_souris()
        forme = montrer_cadre(p, cours)
        if abs(forme.rect.h - hauteur_place) > 6:
            raise parcours.EchecParcours("the move frame of the shortened course is %d pixels high, not %d"
                                         % (forme.rect.h, hauteur_place))
        prise = (forme.centre[0], forme.rect.y + hauteur_place // 2)
        p.glisser(prise, (colonnes[cible], prise[1]))
        p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - colonnes[cible]) < 30, 30,
                   "the move frame does not stay on the day it was dropped on")
        p.capture("cadre-depose")
        p.double_cliquer(cadre(p))
        p.repondre_question("Oui", texte="Confirmez-vous ce déplacement")
        p.attendre(lambda: bloc_du_cours(p, cours) and abs(bloc_du_cours(p, cours).centre[0] - colonnes[cible]) < 30,
                   60, "the course's block is not on the day it was moved to")
        p.capture("cours-place")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = next(c for c in p.lire_base()["cours"] if c["numero"] == cours)
        if apres["duree"] != 1 or not apres["place"] or apres["jour"] != cible or apres["heure"] != depart["heure"]:
            raise parcours.EchecParcours("the saved course lasts %d places on day %d at place %d (placed: %s), not an "
                                         "hour on day %d at %d" % (apres["duree"], apres["jour"], apres["heure"],
                                                                   apres["place"], cible, depart["heure"]))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        p.ouvrir_onglet("COURS")
        choisir_cours(p, cours)
        bloc = p.attendre(lambda: bloc_du_cours(p, cours), 60, "after a restart the grid shows no block of the course")
        colonnes = p.attendre(lambda: cible in colonnes_des_jours(p) and colonnes_des_jours(p), 60,
                              "after a restart the grid titles no column for day %d" % cible)
        bloc = bloc_du_cours(p, cours) or bloc
        if abs(bloc.centre[0] - colonnes[cible]) >= 30 or abs(bloc.rect.h - hauteur_place) > 6:
            raise parcours.EchecParcours("after a restart the course's block %r is not an hour on day %d"
                                         % (bloc.rect, cible))
        p.capture("apres-redemarrage")
        p.quitter(clavier=True, reponse="Non")
        p.noter("course %d shortened to an hour from its frame and placed on day %d" % (cours, cible))


if __name__ == "__main__":
    parcours.lancer(parcours_duree_cadre)
