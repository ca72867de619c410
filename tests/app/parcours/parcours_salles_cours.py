"""The rooms list, the list reduction's eye and every course selected.

On the rooms tab the list of the sample base's rooms is in name order and
its Code and capacity columns show each room's code and capacity. A double
click on a room's capacity cell opens its entry: a negative number typed is
refused with a message and the capacity stays; 42 typed is shown, and once saved
(Ctrl+E) the base read back gives the room that capacity.

Extraire > Réduire le contenu des listes... opens the preferences on the
list reduction: the eye the caption "Réduire mes listes (bouton en forme
d'œil)" speaks of is drawn after it; ticked and the window closed, the
rooms list, no group being reduced, still shows every room, with that eye
button at the start of its horizontal scroll bar (its hint says the content
is reduced); a click on it changes nothing.

Before that, on the courses tab, a course clicked then Ctrl+A selects every
course of the list: the course card shows their count and the timetable
grid beside the list shows the courses of a resource of theirs."""

import re

import parcours

CADRE_SALLES = "TFicheListeSalle"
CAPACITE = "42"


def cles_naturelles(nom):
    """A name's sort key in natural order: digits as numbers, case ignored."""
    return [int(m) if m.isdigit() else m.casefold() for m in re.split(r"(\d+)", nom)]


def colonne(p, liste, nom_colonne):
    """The data cells of a column in row order: (data row, text)."""
    cellules = [e for e in liste.elements_de("cellule") if e.attributs.get("nom_colonne") == nom_colonne
                and "ligne_donnee" in e.attributs and "creation" not in e.attributs]
    return sorted(((int(e.attributs["ligne_donnee"]), e.texte.strip()) for e in cellules))


def liste_salles(p):
    return p.liste_affichee(CADRE_SALLES)


def parcours_salles_cours():
    with parcours.Parcours("salles_cours") as p:
        p.demarrer()
        salles = {s["nom"]: s for s in p.base_initiale["ressources"]["salles"] if s["nom"]}
        p.ouvrir_onglet("SALLES")
        if not p.fenetre_principale().trouver(classe=CADRE_SALLES):
            p.ouvrir_affichage("LISTE")
        p.attendre(lambda: colonne(p, liste_salles(p), "ColSalleNom"), 60, "the rooms list shows no room")
        p.capture("salles")

        p.etape = "rooms in name order"
        liste = liste_salles(p)
        noms = [t for _, t in colonne(p, liste, "ColSalleNom")]
        p.noter("rooms shown: %s" % noms)
        inconnus = [n for n in noms if n not in salles]
        if inconnus:
            raise parcours.EchecParcours("the rooms list shows names the base does not hold: %s" % inconnus)
        if noms != sorted(noms, key=cles_naturelles):
            raise parcours.EchecParcours("the rooms are not in name order: %s" % noms)
        codes = dict(zip(noms, (t for _, t in colonne(p, liste, "ColSalleCode"))))
        capacites = dict(zip(noms, (t for _, t in colonne(p, liste, "ColSalleEff"))))
        for nom in noms:
            attendu = salles[nom]
            if codes.get(nom) != attendu["code"]:
                raise parcours.EchecParcours("room %r shows the code %r, the base holds %r"
                                             % (nom, codes.get(nom), attendu["code"]))
            if capacites.get(nom) != (str(attendu["effectif"]) if attendu["effectif"] else ""):
                raise parcours.EchecParcours("room %r shows the capacity %r, the base holds %r"
                                             % (nom, capacites.get(nom), attendu["effectif"]))

        p.etape = "capacity refused"
        salle = next(n for n in noms if salles[n]["effectif"] and str(salles[n]["effectif"]) != CAPACITE)
        avant = capacites[salle]

        def cellule_capacite():
            l = liste_salles(p)
            rang = next(r for r, t in colonne(p, l, "ColSalleNom") if t == salle)
            return p.cellule(l, "ColSalleEff", ligne_donnee=str(rang))
        p.double_cliquer(cellule_capacite())
        p.attendre(p._editeur, 30, "a double click on the capacity cell of %r opens no entry" % salle)
        p.capture("saisie-capacite")
        p.touche("ctrl+a")
        p.taper("-5")
        p.touche("Return")
        message = p.attendre_message("nombre entier", delai=30)
        p.capture("capacite-refusee")
        p.repondre(message, "Fermer")
        if p._editeur() is not None:
            p.touche("Escape")
        p.attendre(lambda: p._editeur() is None, 30, "the capacity entry does not end")
        if cellule_capacite().texte.strip() != avant:
            raise parcours.EchecParcours("a refused capacity changed %r from %r to %r"
                                         % (salle, avant, cellule_capacite().texte))

        p.etape = "capacity typed"
        p.double_cliquer(cellule_capacite())
        p.attendre(p._editeur, 30, "a double click on the capacity cell of %r opens no entry" % salle)
        p.touche("ctrl+a")
        p.taper(CAPACITE)
        p.touche("Return")
        # Return goes on to the next row's cell: Escape leaves it.
        p.attendre(lambda: p._editeur() is None or cellule_capacite().texte.strip() == CAPACITE, 30,
                   "the capacity typed is not shown")
        if p._editeur() is not None:
            p.touche("Escape")
        p.attendre(lambda: p._editeur() is None, 30, "the capacity entry does not end")
        p.attendre(lambda: cellule_capacite().texte.strip() == CAPACITE, 30,
                   "the rooms list does not show the capacity typed for %r" % salle)
        p.capture("capacite-saisie")
        p.enregistrer(clavier=True)

        p.etape = "every course selected"
        p.ouvrir_onglet("COURS")
        lignes = p.attendre(lambda: p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne"), 60,
                            "the course list shows no course")
        p.cliquer(lignes[0])
        p.attendre(lambda: p.ecran().fenetre(titre="Fiche cours"), 30, "a course clicked shows no course card")
        p.touche("ctrl+a")

        def toutes_selectionnees():
            lignes = p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne")
            return lignes and all(e.selectionne for e in lignes)
        p.attendre(toutes_selectionnees, 60, "Ctrl+A does not select every course row")

        def fiche():
            f = p.ecran().fenetre(titre="Fiche cours")
            return f if f and re.search(r"\b\d{2,} cours\b", p.textes_fenetre(f)) else None
        carte = p.attendre(fiche, 60, "no course card shows the courses selected")
        p.noter("course card: %r" % p.textes_fenetre(carte))

        def blocs():
            return [b for g in p.fenetre_principale().trouver(classe="TGrilleZoomAvecLabel")
                    for b in g.elements_de("bloc")]
        p.attendre(blocs, 60, "the grid beside the course list shows no course")
        p.capture("tous-les-cours")
        p.etape = "list reduction"
        p.ouvrir_onglet("SALLES")
        p.menu("Extraire", "Réduire le contenu des listes...")
        def case_reduction():
            for f in p.ecran().affichees():
                cases = f.trouver(classe="TQSSkinCheckBox", texte="Réduire mes listes") if f.controle else []
                if cases:
                    return cases[0]
            return None
        case = p.attendre(case_reduction, 60, "the preferences show no 'Réduire mes listes' box")
        fenetre = next(f for f in p.ecran().affichees() if f.controle and f.trouver(texte="Réduire mes listes"))
        p.capture("reduction")
        images = [c for c in fenetre.trouver(classe="TImage") if c.rect.y <= case.centre[1] <= c.rect.bas
                  and c.rect.x >= case.rect.x]
        if not images:
            raise parcours.EchecParcours("no eye is drawn after 'Réduire mes listes'")
        oeil = min(images, key=lambda c: c.rect.x)
        image = p.capture("oeil-preferences")
        x0, y0, x1, y1 = oeil.rect.x, oeil.rect.y, oeil.rect.droite, oeil.rect.bas
        couleurs = set(image.crop((x0, y0, x1, y1)).getdata())
        if len(couleurs) < 3:
            raise parcours.EchecParcours("the eye after 'Réduire mes listes' is blank (%d colours)" % len(couleurs))
        if not case.coche:
            p.cliquer(case)
            p.attendre(lambda: p.ecran().par_xid(fenetre.xid).un(classe="TQSSkinCheckBox",
                                                                 texte="Réduire mes listes").coche, 20,
                       "a click does not tick 'Réduire mes listes'")
        p.capture("reduction-cochee")
        boutons = [b for b in p.ecran().par_xid(fenetre.xid).trouver(classe="TQSbsSkinButton")
                   if re.fullmatch(r"&?(Fermer|Valider|OK)", b.texte)]
        if not boutons:
            raise parcours.EchecParcours("the preferences have no button to close them")
        p.repondre(fenetre, boutons[0].texte.replace("&", ""))

        p.etape = "eye button"

        def bouton_oeil():
            cadre = p.fenetre_principale().un(classe=CADRE_SALLES)
            return next((b for b in cadre.trouver(classe="TQSFlatBoutonImage") if "réduit" in b.bulle), None)
        bouton = p.attendre(bouton_oeil, 30, "the rooms list shows no eye button once its content is reduced")
        p.noter("eye button %s, hint %r" % (bouton.rect, bouton.bulle))
        p.capture("bouton-oeil")
        lignes = colonne(p, liste_salles(p), "ColSalleNom")
        # No group is reduced: every room stays in the list.
        if [t for _, t in lignes] != noms:
            raise parcours.EchecParcours("with the lists reduced and no group reduced the rooms list shows %s"
                                         % [t for _, t in lignes])
        p.cliquer(bouton)
        p.eloigner_souris()
        p.capture("bouton-oeil-clique")
        if colonne(p, liste_salles(p), "ColSalleNom") != lignes:
            raise parcours.EchecParcours("a click on the eye button changed the rooms list")

        p.quitter(reponse="Non")

        p.etape = "saved base"
        relue = {s["nom"]: s for s in p.lire_base()["ressources"]["salles"]}
        if str(relue[salle]["effectif"]) != CAPACITE:
            raise parcours.EchecParcours("the saved base gives %r the capacity %r, not %s"
                                         % (salle, relue[salle]["effectif"], CAPACITE))
        p.noter("saved capacity of %r: %s" % (salle, relue[salle]["effectif"]))


if __name__ == "__main__":
    parcours.lancer(parcours_salles_cours)
