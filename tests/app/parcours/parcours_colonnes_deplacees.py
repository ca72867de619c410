"""Columns moved by dragging their titles. In the teachers' list the code's
title dragged to the right onto the first name's: the code column comes
after the first name; a teacher then typed on the creation line (name,
then first name) shows in the list, its columns still in that order. In
the classes' list the calendar's title dragged to the left onto the
code's: the calendar column comes first. Fichier > Enregistrer (the
user's settings are written with the base), Fichier > Quitter. Outside
the screen: the supervisor's settings file of the base, read back, holds
both lists' columns in their new order, and the base the new teacher.
The program started again on the base shows both lists with their
columns where the user put them."""

import parcours

PROFESSEURS = "TFicheListeProfesseur"
CLASSES = "TFicheListeClasse"
NOUVEAU = ("Zola", "Paul")
# (tab, frame, catalogue list, column dragged, column it is dropped on, the
# first columns expected after the move).
DEPLACEMENTS = (
    ("PROFESSEURS", PROFESSEURS, "4", "ColProfCode", "ColProfPrenom",
     ["ColProfCivilite", "ColProfNom", "ColProfPrenom", "ColProfCode"]),
    ("CLASSES", CLASSES, "8", "ColClasseCalendrier", "ColClasseCode",
     ["ColClasseCalendrier", "ColClasseCode", "ColClasseNom"]),
)


def ordre_titres(p, cadre):
    """The column names of the list's titles, left to right."""
    titres = p.liste_affichee(cadre).elements_de("cellule", titre="1")
    return [t.attributs["nom_colonne"] for t in sorted(titres, key=lambda t: t.rect.x)
            if t.attributs.get("nom_colonne")]


def ouvrir_liste(p, onglet, cadre):
    p.ouvrir_onglet(onglet)
    p.ouvrir_affichage("LISTE")
    p.attendre(lambda: p.fenetre_principale().trouver(classe=cadre) and ordre_titres(p, cadre), 60,
               "the list %s shows no title" % cadre)
    p.eloigner_souris()


def commence_par(ordre, attendu):
    return ordre[:len(attendu)] == attendu


def parcours_colonnes_deplacees():
    with parcours.Parcours("colonnes_deplacees") as p:
        p.demarrer()

        for onglet, cadre, _, colonne, cible, attendu in DEPLACEMENTS:
            p.etape = "%s: %s dragged onto %s" % (cadre, colonne, cible)
            ouvrir_liste(p, onglet, cadre)
            avant = ordre_titres(p, cadre)
            p.capture(onglet.lower() + "-avant")
            if commence_par(avant, attendu):
                raise parcours.EchecParcours("the %s already starts with %s" % (cadre, attendu))
            liste = p.liste_affichee(cadre)
            p.glisser(p.cellule(liste, colonne, titre="1"), p.cellule(liste, cible, titre="1"))
            p.attendre(lambda: commence_par(ordre_titres(p, cadre), attendu), 30,
                       "after the drag the %s's titles read %s, not %s first" % (cadre, ordre_titres(p, cadre),
                                                                                  attendu))
            p.eloigner_souris()
            p.capture(onglet.lower() + "-apres")
            apres = ordre_titres(p, cadre)
            if sorted(apres) != sorted(avant):
                raise parcours.EchecParcours("the move changed the %s's columns: %s, then %s" % (cadre, avant, apres))
            p.noter("%s: %s" % (cadre, apres[:len(attendu) + 1]))
            if cadre == PROFESSEURS:
                p.creer_dans_liste(PROFESSEURS, {"ColProfNom": NOUVEAU[0], "ColProfPrenom": NOUVEAU[1]})
                p.attendre(lambda: p.lignes_contenant(p.liste_affichee(PROFESSEURS), NOUVEAU[0]), 30,
                           "the new teacher does not show in the list")
                p.eloigner_souris()
                p.capture("professeurs-nouveau")
                if not commence_par(ordre_titres(p, cadre), attendu):
                    raise parcours.EchecParcours("after the creation the teachers' titles read %s"
                                                 % ordre_titres(p, cadre))

        p.enregistrer()
        p.quitter(reponse="Non")

        p.etape = "the settings file"
        relue = p.lire_base()
        if not any(t["nom"] == NOUVEAU[0] and t["prenom"] == NOUVEAU[1] for t in relue["ressources"]["professeurs"]):
            raise parcours.EchecParcours("the saved base has no teacher %s %s" % NOUVEAU)
        colonnes = relue["reglages"]["colonnes"]
        for _, cadre, liste, _, _, attendu in DEPLACEMENTS:
            lues = colonnes.get(liste, [])
            if not commence_par(lues, attendu):
                raise parcours.EchecParcours("the settings file keeps the %s's columns as %s, not %s first"
                                             % (cadre, lues, attendu))
            p.noter("the settings file: %s %s" % (cadre, lues[:len(attendu) + 1]))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        for onglet, cadre, _, _, _, attendu in DEPLACEMENTS:
            ouvrir_liste(p, onglet, cadre)
            p.capture(onglet.lower() + "-relance")
            ordre = ordre_titres(p, cadre)
            if not commence_par(ordre, attendu):
                raise parcours.EchecParcours("started again, the %s's titles read %s, not %s first"
                                             % (cadre, ordre, attendu))
            p.noter("started again: %s %s" % (cadre, ordre[:len(attendu) + 1]))
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_colonnes_deplacees)
