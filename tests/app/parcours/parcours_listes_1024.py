"""The main tabs' lists on a screen of 1024 x 768, the least the program
needs: each tab's list alone and beside its timetable, a course chosen in
the course list so that its grid draws its blocks. Every screenshot passes
the lists' checks (verifications.cellules_coupees: no text a cell shows
whole is cut without a mark, no title ends with one) and every title is
its column's long title or its short one, the long one only where the cell
holds it with the room its list keeps (10 pixels, none in the subjects'
list). Then a room's capacity typed in its narrow column, shown whole;
the base saved and read back: the new capacity, every record whole."""

import parcours

# The long titles fit in the cell less these pixels before the short one
# is taken: the subjects' list takes the whole cell.
RETRAITS = {"0": 0}
RETRAIT = 10


def titres_conformes(p, ecran):
    """Each title of the main window's lists in view: empty (a picture), or
    the long or the short title of its column, the long one only where it
    fits with its room. Family columns show the family's name."""
    fautes, vus = [], 0
    for liste in p.fenetre_principale().trouver(classe="TOWKStringList"):
        for e in liste.elements_de("cellule", titre="1", entiere="1"):
            long_, court = e.attributs.get("titre_long"), e.attributs.get("titre_court")
            colonne = e.attributs.get("nom_colonne", "")
            if long_ is None or colonne.endswith("Famille") or not liste.rect_visible.contient(e.rect):
                continue
            dedans = [t for t in liste.textes if t.get("texte", "").strip()
                      and e.rect.contient(parcours.Rect(t["rect"]), 1)]
            texte = " ".join(t["texte"].strip() for t in dedans)
            vus += 1
            if not texte:
                continue
            if texte not in (long_.strip(), court.strip()):
                fautes.append("%s shows %r, neither %r nor %r" % (colonne, texte, long_, court))
            elif texte == long_.strip() and long_ != court:
                retrait = RETRAITS.get(e.attributs.get("liste_catalogue"), RETRAIT)
                largeur = sum(parcours.Rect(t["rect"]).l for t in dedans)
                if largeur + retrait > e.rect.l:
                    fautes.append("%s shows its long title %r (%d pixels) in %d pixels, with %d to keep"
                                  % (colonne, texte, largeur, e.rect.l, retrait))
    if fautes:
        raise parcours.EchecParcours("titles on %s: %s" % (ecran, "; ".join(fautes)))
    return vus


def largeurs_colonnes(p, cadre):
    liste = p.liste_affichee(cadre)
    return {e.attributs.get("nom_colonne"): e.rect.l for e in liste.elements_de("cellule", titre="1", entiere="1")}


def listes_des_onglets(p):
    """Each tab's list, alone and beside its timetable; on the courses'
    tab a course chosen, the list's columns as wide as they opened."""
    p.etape = "the course list as the base opens"
    au_depart = largeurs_colonnes(p, "TFicheListeCours2")
    p.capture("depart", reverifier=True)
    for cle, _ in p.onglets():
        p.ouvrir_onglet(cle)
        for affichage in ("LISTE", "GRILLEOWK"):
            if not any(k == affichage for k, _ in p.affichages()):
                continue
            p.ouvrir_affichage(affichage)
            if cle == "COURS" and affichage == "GRILLEOWK":
                liste = p.liste_affichee("TFicheListeCours2")
                p.cliquer(p.cellule(liste, "ColCoursDuree", ligne_donnee="1"))
                p.attendre(lambda: any(g.elements_de("bloc") for g in p.fenetre_principale().trouver(
                    classe="TGrilleZoom")), 60, "the course chosen draws no block")
                p.eloigner_souris()
                apres = largeurs_colonnes(p, "TFicheListeCours2")
                changees = {c: (l, apres[c]) for c, l in au_depart.items() if c in apres and apres[c] != l}
                if changees:
                    raise parcours.EchecParcours("the course list's columns opened at other widths than they take "
                                                 "once a course is chosen: %s" % changees)
            nom = "%s-%s" % (cle, affichage)
            p.capture(nom, reverifier=True)
            p.noter("%s: %d titles checked" % (nom, titres_conformes(p, nom)))


def capacite_tapee(p, salle, capacite):
    """A room's capacity typed in its cell of the rooms list, which shows
    it whole in the column as it opened."""
    p.etape = "capacity of %s" % salle
    p.ouvrir_onglet("SALLES")
    p.ouvrir_affichage("LISTE")
    ligne = lambda: str(p.lignes_contenant(p.liste_affichee("TFicheListeSalle"), salle)[0])
    p.double_cliquer(p.cellule(p.liste_affichee("TFicheListeSalle"), "ColSalleEff", ligne_donnee=ligne()))
    p.attendre(p._editeur, 30, "no entry opens on the capacity of %s" % salle)
    p.touche("ctrl+a")
    p.taper(str(capacite))
    p.touche("Return")
    p.attendre(lambda: p.cellule(p.liste_affichee("TFicheListeSalle"), "ColSalleEff",
                                 ligne_donnee=ligne()).texte.strip() == str(capacite), 30,
               "the room %s does not show its capacity %d" % (salle, capacite))
    if p._editeur() is not None:
        p.touche("Escape")
    p.attendre(lambda: p._editeur() is None, 30, "the capacity's entry does not end")
    p.capture("capacite", reverifier=True)


def parcourir_listes(nom, ecran):
    with parcours.Parcours(nom, ecran=ecran) as p:
        p.demarrer()
        avant = p.base_initiale
        listes_des_onglets(p)
        salle = next(r for r in avant["ressources"]["salles"] if r["nom"] and r["effectif"] > 0)
        capacite_tapee(p, salle["nom"], salle["effectif"] + 30)
        p.enregistrer(clavier=True)
        p.quitter(reponse="Non")
        p.etape = "outcome"
        apres = p.lire_base()
        for quoi in ("matieres", "cours"):
            if len(apres[quoi]) != len(avant[quoi]):
                raise parcours.EchecParcours("%d %s before, %d after" % (len(avant[quoi]), quoi, len(apres[quoi])))
        relue = next(r for r in apres["ressources"]["salles"] if r["nom"] == salle["nom"])
        if relue["effectif"] != salle["effectif"] + 30:
            raise parcours.EchecParcours("the room %s reads back with the capacity %d, not %d"
                                         % (salle["nom"], relue["effectif"], salle["effectif"] + 30))


def parcours_listes_1024():
    parcourir_listes("listes_1024", (1024, 768))


if __name__ == "__main__":
    parcours.lancer(parcours_listes_1024)
