"""The weekly planning display of the classes' and the rooms' tabs follows
the list: on each tab's "PLANNINGHEBDO" display, a click on the first row's
name shows that class (room) in the display's title ("<name> - planning
semaine par semaine") and its course blocks, on its lines only; a click on
the second row's name, then the title and the blocks follow it. The base is
left unchanged (the program quits without saving)."""

import time

import parcours
from parcours_impression_planning_semaine import planning_montre

# Tab, list frame, name column, the base's resources of the tab.
ONGLETS = (("CLASSES", "TFicheListeClasse", "ColClasseNom", "classes"),
           ("SALLES", "TFicheListeSalle", "ColSalleNom", "salles"))


def ouvrir_planning(p, onglet):
    p.ouvrir_onglet(onglet)

    # The display buttons laid out for the tab (their places held still).
    def stable():
        avant = [(e.attributs.get("cle"), repr(e.rect)) for e in p.bande_onglets().elements_de()]
        time.sleep(0.3)
        apres = [(e.attributs.get("cle"), repr(e.rect)) for e in p.bande_onglets().elements_de()]
        return avant == apres and "PLANNINGHEBDO" in [c for c, _ in p.affichages()]
    p.attendre(stable, 30, "the tab %s offers no weekly planning" % onglet)
    p.ouvrir_affichage("PLANNINGHEBDO")


def choisir(p, cadre, colonne, ligne):
    """A click on a data row's name; waits until that row alone is selected.
    Answers the name."""
    cellule = p.attendre(lambda: next((e for e in p.liste_affichee(cadre).elements_de("cellule", ligne_donnee=str(ligne))
                                       if e.attributs.get("nom_colonne") == colonne and e.texte), None),
                         30, "%s shows no row %d" % (cadre, ligne))
    p.cliquer(cellule)

    def choisie():
        choisies = {e.attributs.get("ligne_donnee") for e in p.liste_affichee(cadre).elements_de("cellule")
                    if e.selectionne and e.attributs.get("nom_colonne") == colonne}
        return choisies == {str(ligne)}
    p.attendre(choisie, 20, "row %d of %s is not the selected one" % (ligne, cadre))
    return cellule.texte


def parcours_planning_semaine_ressources():
    with parcours.Parcours("planning_semaine_ressources") as p:
        p.demarrer()
        for onglet, cadre, colonne, genre in ONGLETS:
            numeros = {r["nom"]: r["numero"] for r in p.base_initiale["ressources"][genre] if r["nom"]}
            ouvrir_planning(p, onglet)
            p.ecran_stable()
            avant = None
            for ligne in (1, 2):
                p.etape = "%s row %d" % (onglet, ligne)
                nom = choisir(p, cadre, colonne, ligne)
                if nom not in numeros:
                    raise parcours.EchecParcours("row %d of %s names %r, not a resource of the base" % (ligne, cadre, nom))
                titre, blocs = planning_montre(p, nom, numeros[nom])
                if avant and avant in titre:
                    raise parcours.EchecParcours("the title still names %s: %r" % (avant, titre))
                p.noter("%s: the weekly planning of %s: %r, %d blocks" % (onglet, nom, titre, blocs))
                p.capture("%s-%d" % (onglet.lower(), ligne))
                avant = nom
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_planning_semaine_ressources)
