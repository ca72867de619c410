"""The teachers' and the classes' lists as a new user first sees them on
the sample base: every column title whole in its cell (no title cut by the
cell's clipping); the hours of the teachers list in one form, hours and
minutes ("259h30"), never hundredths of an hour ("259,50") beside them;
the gap in red only where it is above 0 (more hours placed than due):
every teacher of the sample has no service, so all are red until one is
given a service above his hours.
A teacher and a class whose names are typed past their 30 characters: the
entry takes the first 30 and refuses the rest, the list shows each name
that its column cannot hold ending in "...", and the base saved and read
back holds the 30 characters whole."""

import re

import parcours

PROFESSEURS = "TFicheListeProfesseur"
CLASSES = "TFicheListeClasse"
COLONNES_HEURES = ("ColProfMHJ", "ColProfMHH", "ColProfApportAnnuel", "ColProfOccAnnuel", "ColProfPond",
                   "ColProfOccPond", "ColProfEcartAnnuel", "ColProfOccPeriode")
FORME_HEURES = re.compile(r"^-?\d[\d ]*h\d\d$")
NOM_PROFESSEUR = "Delacroix-Montmorency de Saint-Evremond"
NOM_CLASSE = "BTS Maintenance industrielle et navale"
LIMITE = 30


def titres_entiers(p, liste, ecran):
    """No title cell of the list shows a text its clipping cut (the last
    column, which the list's own edge may cut, left aside)."""
    bord = liste.rect_visible.droite
    titres = [e for e in liste.elements_de("cellule", titre="1") if e.rect.droite < bord - 1]
    if not titres:
        raise parcours.EchecParcours("the %s shows no column title" % ecran)
    coupes = []
    for t in liste.textes:
        if not t.get("coupe"):
            continue
        r = parcours.Rect(t["rect"])
        cellule = next((e for e in titres if e.rect.contient(parcours.Rect((r.centre[0], r.centre[1], 1, 1)))), None)
        if cellule is not None:
            coupes.append("%s %r" % (cellule.attributs.get("nom_colonne"), t["texte"]))
    if coupes:
        raise parcours.EchecParcours("titles cut in the %s: %s" % (ecran, ", ".join(coupes)))
    p.noter("%d column titles of the %s whole" % (len(titres), ecran))


def encre_rouge(image, rect):
    """The pixels of a red text in a rectangle of the screenshot."""
    zone = image.crop((rect.x, rect.y, rect.droite, rect.bas)).convert("RGB")
    return sum(n for n, (r, v, b) in zone.getcolors(zone.width * zone.height) if r > 170 and v < 90 and b < 90)


def heures_professeurs(p, liste, image):
    """Every hours cell in hours and minutes; the gap red exactly where it is
    above 0."""
    vues, rouges = 0, 0
    for e in liste.elements_de("cellule"):
        colonne = e.attributs.get("nom_colonne")
        if colonne not in COLONNES_HEURES or "ligne_donnee" not in e.attributs:
            continue
        texte = e.texte.strip()
        if texte and texte != "-" and not FORME_HEURES.match(texte):
            raise parcours.EchecParcours("the %s cell of row %s shows %r, not hours and minutes"
                                         % (colonne, e.attributs["ligne_donnee"], texte))
        vues += 1
        if colonne != "ColProfEcartAnnuel" or e.selectionne:
            continue
        positif = bool(texte) and not texte.startswith("-") and re.sub(r"[^1-9]", "", texte) != ""
        rouge = encre_rouge(image, e.rect) > 4
        rouges += rouge
        if rouge != positif:
            raise parcours.EchecParcours("the gap %r of row %s is %s" % (texte, e.attributs["ligne_donnee"],
                                                                         "red" if rouge else "not red"))
    if not vues:
        raise parcours.EchecParcours("the teachers list shows no hours column")
    p.noter("%d hours cells of the teachers list in hours and minutes, %d gaps in red" % (vues, rouges))


def donner_service(p, code, service):
    """The teacher's service typed in his contribution cell (a double click
    opens the duration entry); answers his row."""
    liste = p.liste_affichee(PROFESSEURS)
    ligne = next((e.attributs["ligne_donnee"] for e in liste.elements_de("cellule", nom_colonne="ColProfCode")
                  if e.texte.strip() == code and "ligne_donnee" in e.attributs), None)
    if ligne is None:
        raise parcours.EchecParcours("the teachers list shows no teacher %s" % code)
    p.double_cliquer(p.cellule(liste, "ColProfApportAnnuel", ligne_donnee=ligne))
    p.attendre(p._editeur, 30, "no duration entry opens on %s's contribution" % code)
    p.taper(service)
    p.touche("Return")
    # Enter writes the service and the walk opens the entry again, which
    # Escape leaves.
    p.attendre(lambda: p.cellule(p.liste_affichee(PROFESSEURS), "ColProfEcartAnnuel",
                                 ligne_donnee=ligne).texte.strip().startswith("-"), 30,
               "%s's gap does not follow his service" % code)
    if p._editeur() is not None:
        p.touche("Escape")
    p.attendre(lambda: p._editeur() is None, 30, "Escape does not end the contributions' walk")
    p.eloigner_souris()
    return ligne


def retrecir_colonne(p, cadre, colonne, largeur):
    """The column narrowed by dragging the right edge of its title."""
    titre = p.cellule(p.liste_affichee(cadre), colonne, titre="1")
    y = titre.rect.y + titre.rect.h // 2
    p.glisser((titre.rect.droite - 1, y), (titre.rect.x + largeur, y))
    p.attendre(lambda: p.cellule(p.liste_affichee(cadre), colonne, titre="1").rect.l < titre.rect.l - 20, 30,
               "the column %s keeps its width %d" % (colonne, titre.rect.l))
    p.eloigner_souris()


def nom_avec_signe(p, cadre, colonne, nom):
    """The cell of the new name: the start of the 30 characters, then "..."
    when the column cannot hold them, never a silent cut."""
    liste = p.liste_affichee(cadre)
    debut = nom[:8]
    cellule = next((e for e in liste.elements_de("cellule", nom_colonne=colonne)
                    if "ligne_donnee" in e.attributs and e.texte.strip().startswith(debut)), None)
    if cellule is None:
        raise parcours.EchecParcours("the list shows no row %r in %s" % (debut, colonne))
    texte = cellule.texte.strip()
    if texte == nom[:LIMITE]:
        p.noter("%s shows the whole name %r" % (colonne, texte))
        return True
    if not texte.endswith("...") or not nom.startswith(texte[:-3]):
        raise parcours.EchecParcours("the name %r is shown cut without a sign: %r" % (nom[:LIMITE], texte))
    p.noter("%s shows %r for %r" % (colonne, texte, nom[:LIMITE]))
    return False


def nom_dans_colonne_etroite(p, cadre, colonne, nom, largeur, capture):
    """The new name shown in its column, then in the column narrowed to
    `largeur` pixels, where it can only end in "..."."""
    p.eloigner_souris()
    p.capture(capture + "-nom-long")
    nom_avec_signe(p, cadre, colonne, nom)
    retrecir_colonne(p, cadre, colonne, largeur)
    p.capture(capture + "-colonne-etroite")
    if nom_avec_signe(p, cadre, colonne, nom):
        raise parcours.EchecParcours("a column of %d pixels shows the 30 characters of %r" % (largeur, nom))


def parcours_listes_ressources():
    with parcours.Parcours("listes_ressources") as p:
        p.demarrer()

        p.etape = "teachers list"
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("LISTE")
        p.eloigner_souris()
        image = p.capture("enseignants")
        liste = p.liste_affichee(PROFESSEURS)
        titres_entiers(p, liste, "teachers list")
        heures_professeurs(p, liste, image)

        p.etape = "a teacher's service"
        ligne = donner_service(p, "BERNARD", "600h00")
        image = p.capture("enseignant-service")
        liste = p.liste_affichee(PROFESSEURS)
        service = p.cellule(liste, "ColProfApportAnnuel", ligne_donnee=ligne).texte.strip()
        ecart = p.cellule(liste, "ColProfEcartAnnuel", ligne_donnee=ligne).texte.strip()
        if service != "600h00" or not ecart.startswith("-"):
            raise parcours.EchecParcours("with a service of 600h00 the teacher shows %r and a gap of %r" % (service, ecart))
        heures_professeurs(p, liste, image)

        p.etape = "a teacher's long name"
        p.creer_dans_liste(PROFESSEURS, {"ColProfNom": NOM_PROFESSEUR, "ColProfPrenom": "Anne"})
        nom_dans_colonne_etroite(p, PROFESSEURS, "ColProfNom", NOM_PROFESSEUR, 110, "enseignant")

        p.etape = "classes list"
        p.ouvrir_onglet("CLASSES")
        p.ouvrir_affichage("LISTE")
        p.eloigner_souris()
        p.capture("classes")
        titres_entiers(p, p.liste_affichee(CLASSES), "classes list")

        p.etape = "a class's long name"
        # A class is entered by its name alone: Enter makes it, and the
        # creation line offers the next one's name, which Escape leaves.
        p.cliquer(p.cellule(p.liste_affichee(CLASSES), "ColClasseNom", creation="1"))
        p.attendre(p._editeur, 30, "no entry opens on the classes' creation line")
        p.taper(NOM_CLASSE)
        p.capture("classe-nom-tape")
        champ = p.attendre(p._editeur, 10, "the entry of the class's name ended while it was typed")
        if champ.texte != NOM_CLASSE[:LIMITE]:
            raise parcours.EchecParcours("the entry shows %r, not the first %d characters typed" % (champ.texte, LIMITE))
        p.touche("Return")
        p.attendre(lambda: p.lignes_contenant(p.liste_affichee(CLASSES), NOM_CLASSE[:8]), 30,
                   "the new class does not show in the list")
        if p._editeur() is not None:
            p.touche("Escape")
        p.attendre(lambda: p._editeur() is None, 30, "Escape does not end the creation line's walk")
        nom_dans_colonne_etroite(p, CLASSES, "ColClasseNom", NOM_CLASSE, 120, "classe")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        base = p.lire_base()["ressources"]
        professeurs = [t["nom"] for t in base["professeurs"]]
        classes = [c["nom"] for c in base["classes"]]
        if NOM_PROFESSEUR[:LIMITE] not in professeurs:
            raise parcours.EchecParcours("the saved base has no teacher %r: %s" % (NOM_PROFESSEUR[:LIMITE], professeurs))
        if NOM_CLASSE[:LIMITE] not in classes:
            raise parcours.EchecParcours("the saved base has no class %r: %s" % (NOM_CLASSE[:LIMITE], classes))
        p.noter("the teacher %r and the class %r read back whole" % (NOM_PROFESSEUR[:LIMITE], NOM_CLASSE[:LIMITE]))


if __name__ == "__main__":
    parcours.lancer(parcours_listes_ressources)
