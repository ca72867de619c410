"""The modified mark and the save question. The sample base just opened
is the base on the disk: the caption carries no "(modifiée)" mark, and
after the tabs are switched Ctrl+Q only asks whether to quit (answered
Non, the program goes on), never whether to save. A course locked from
the État menu changes the base: the caption shows the mark, which a save
takes off. A second course locked: Ctrl+Q asks whether to save the
changes; answered Non, the program ends, the base's files as saved (the
first course locked, the second not)."""

import re

import parcours

MARQUE = "(modifiée)"


def titre(p):
    return p.fenetre_principale().titre


def parcours_modification():
    with parcours.Parcours("modification") as p:
        p.demarrer()
        avant = p.fichiers_base()
        p.etape = "opened"
        if MARQUE in titre(p):
            raise parcours.EchecParcours("the base just opened is marked modified: %r" % titre(p))

        for cle, _ in p.onglets()[:4] + [("COURS", "")]:
            p.ouvrir_onglet(cle)
        p.capture("onglets-parcourus")
        p.etape = "tabs switched"
        if MARQUE in titre(p):
            raise parcours.EchecParcours("switching tabs marks the base modified: %r" % titre(p))
        p.touche("ctrl+q")
        texte = p.repondre_question("Non")
        if parcours.QUESTION_ENREGISTRER in texte or parcours.QUESTION_QUITTER not in texte:
            raise parcours.EchecParcours("Ctrl+Q on a base without change asks %r" % texte)

        premier = verrouiller(p, 0)
        p.enregistrer(clavier=True)
        p.attendre(lambda: MARQUE not in titre(p), 30, "the modified mark stays after the save")
        enregistree = p.fichiers_base()
        p.capture("enregistree")

        second = verrouiller(p, 1)
        p.quitter(clavier=True, reponse="Non")
        if not any(parcours.QUESTION_ENREGISTRER in q for q in p.questions):
            raise parcours.EchecParcours("Ctrl+Q after a change did not ask to save it: %s" % p.questions)
        if p.fichiers_base() != enregistree:
            raise parcours.EchecParcours("the base's files changed although the save was refused")
        if enregistree == avant:
            raise parcours.EchecParcours("the save wrote nothing")
        etats = {c["numero"]: c["etat"] for c in p.lire_base()["cours"]}
        initiaux = {c["numero"]: c["etat"] for c in p.base_initiale["cours"]}
        if etats[premier] == initiaux[premier]:
            raise parcours.EchecParcours("the course locked and saved (%d) is not locked in the base" % premier)
        if etats[second] != initiaux[second]:
            raise parcours.EchecParcours("the course locked without a save (%d) changed in the base" % second)


def verrouiller(p, rang):
    """The course of that row locked from the État menu (its confirmation
    answered Oui): the caption then shows the modified mark. Answers the
    course's number."""
    p.etape = "course of row %d locked" % rang
    liste = p.fenetre_principale().un(classe="TFicheListeCours2")
    ligne = liste.elements_de("ligne")[rang]
    p.cliquer(ligne)
    p.eloigner_souris()
    p.menu("État", "Verrouiller", re.compile("sélection"))
    p.repondre_question("Oui", "verrouiller")
    p.attendre(lambda: MARQUE in titre(p), 30, "the caption shows no modified mark after a course is locked")
    p.capture("cours-verrouille")
    return int(ligne.attributs["element"])


if __name__ == "__main__":
    parcours.lancer(parcours_modification)
