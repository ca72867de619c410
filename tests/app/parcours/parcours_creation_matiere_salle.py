"""A subject and a room made on their lists' creation lines, each after a
row of the list was selected: the subject's name and code entries open
empty and the subject takes the name and code typed; the room's name entry opens empty and the room takes the name
typed and no code, not the code of the room selected before. The subjects
list then shows the new subject, the rooms list the new room, and the base
saved and read back holds both."""

import parcours

MATIERES = "TFichelisteMatiere"
SALLES = "TFicheListeSalle"
MATIERE, CODE_MATIERE = "Latin", "LAT"
SALLE = "Atelier bois"


def selectionner(p, cadre, colonne):
    """The list's first data row clicked; answers its text in the column."""
    cellule = next(e for e in p.liste_affichee(cadre).elements_de("cellule", nom_colonne=colonne)
                   if e.attributs.get("ligne_donnee") == "1")
    p.cliquer(cellule)
    p.attendre(lambda: p.cellule(p.liste_affichee(cadre), colonne, ligne_donnee="1").selectionne, 30,
               "a click on the first row of %s does not select it" % cadre)
    p.eloigner_souris()
    return cellule.texte.strip()


def ouvertes_vides(offerts, ou):
    pleins = {c: t for c, t in offerts.items() if t.strip()}
    if pleins:
        raise parcours.EchecParcours("the creation line of %s opens its entries filled: %s" % (ou, pleins))


def parcours_creation_matiere_salle():
    with parcours.Parcours("creation_matiere_salle") as p:
        p.demarrer()

        p.etape = "subject"
        p.ouvrir_onglet("MATIERES")
        p.ouvrir_affichage("LISTE")
        apres = selectionner(p, MATIERES, "ColMatiereLibelle")
        offerts = p.creer_dans_liste(MATIERES, {"ColMatiereLibelle": MATIERE, "ColMatiereCode": CODE_MATIERE})
        ouvertes_vides(offerts, "the subjects")
        p.attendre(lambda: p.lignes_contenant(p.liste_affichee(MATIERES), MATIERE), 30,
                   "the new subject does not show in the list")
        p.capture("matiere-creee")
        p.noter("subject %s typed after %s was selected" % (MATIERE, apres))

        p.etape = "room"
        p.ouvrir_onglet("SALLES")
        p.ouvrir_affichage("LISTE")
        apres = selectionner(p, SALLES, "ColSalleNom")
        ouvertes_vides({"ColSalleNom": p.creer_par_nom(SALLES, "ColSalleNom", SALLE)}, "the rooms")
        ligne = str(p.lignes_contenant(p.liste_affichee(SALLES), SALLE)[0])
        code = p.cellule(p.liste_affichee(SALLES), "ColSalleCode", ligne_donnee=ligne).texte.strip()
        if code:
            raise parcours.EchecParcours("the new room shows the code %r" % code)
        p.capture("salle-creee")
        p.noter("room %s typed after %s was selected" % (SALLE, apres))

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        base = p.lire_base()
        matieres = {m["nom"]: m for m in base["matieres"]}
        salles = {s["nom"]: s for s in base["ressources"]["salles"]}
        if MATIERE not in matieres or matieres[MATIERE]["code"] != CODE_MATIERE:
            raise parcours.EchecParcours("the saved subject %s: %s" % (MATIERE, matieres.get(MATIERE)))
        if SALLE not in salles or salles[SALLE]["code"]:
            raise parcours.EchecParcours("the saved room %s: %s" % (SALLE, salles.get(SALLE)))
        codes = [s["code"] for s in base["ressources"]["salles"] if s["code"]]
        if len(codes) != len(set(codes)):
            raise parcours.EchecParcours("the saved rooms share codes: %s" % sorted(codes))
        p.noter("the subject %s (%s) and the room %s (no code) read back" % (MATIERE, CODE_MATIERE, SALLE))


if __name__ == "__main__":
    parcours.lancer(parcours_creation_matiere_salle)
