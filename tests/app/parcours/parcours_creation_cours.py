"""A course made in the course creation dialog (Ctrl+N): a double click on
the "+" row of the subject, teacher and class lists opens each pick list,
shown above the dialog, every row it shows drawn; a double click on its
first row of the base's resources picks it (a heading of initials is
opened first); "Créer" becomes clickable and makes the course. The base
saved and read back: one course more, with that subject, teacher and
class."""

import parcours
import verifications

TITRE = "Création de cours"


def lignes_dessinees(p, image, choix):
    """Every row of the pick list that it shows whole is drawn on the screen:
    its last one has the ink of its text (a list grown with its window once
    showed its former rows only)."""
    liste = choix.un(classe="TOWKStringList")
    cellules = [e for e in liste.elements_de("cellule") if "ligne_donnee" in e.attributs and e.texte.strip()]
    if not cellules:
        return
    # A row shown in part (at the list's foot) is cut to what shows.
    hauteur = max(e.rect.h for e in cellules)
    montrees = [e for e in cellules if e.rect.h >= hauteur and liste.rect_visible.contient(e.rect)]
    derniere = max(montrees, key=lambda e: (e.rect.y, -e.rect.x))
    texte = next((t for t in liste.textes if t["texte"].strip() == derniere.texte.strip()
                  and derniere.rect.contient(parcours.Rect(t["rect"]), 2)), None)
    mesure = texte and verifications.colonnes_de_texte(image, parcours.Rect(texte["rect"]), verifications.CONTRASTE_ACTIF)
    if not mesure or mesure[1] < min(2 * len(derniere.texte.strip()), 20):
        raise parcours.EchecParcours("the pick list %r does not show its row %r at %s" % (choix.titre, derniere.texte,
                                                                                        derniere.rect))


def liste_de_rubrique(p, titre):
    """The dialog's list of a kind of resource, found by its heading."""
    for l in p.fenetre(titre=TITRE).trouver(classe="TOWKStringList"):
        if any(titre in e.texte for e in l.elements_de("cellule", ligne="0")):
            return l
    raise parcours.EchecParcours("the creation dialog shows no list %r" % titre)


def lignes_de(choix, noms):
    """The pick list's data rows showing one of the names, in the list's order."""
    return [e for e in choix.controle.elements_de("cellule")
            if "ligne_donnee" in e.attributs and e.texte.strip() and any(e.texte.strip().startswith(n) for n in noms)]


def choisir(p, rubrique, fenetre, noms):
    """The "+" row of a kind double-clicked, then the first row of the pick
    list that opens showing one of the base's names of that kind (the
    subjects stand under headings of their initials: the first heading is
    opened). Gives the text of the row picked."""
    p.etape = "pick " + rubrique
    plus = liste_de_rubrique(p, rubrique).elements_de("cellule", ligne_donnee="1")
    if not plus:
        raise parcours.EchecParcours("the list %r has no row to add from" % rubrique)
    p.double_cliquer(plus[0])
    choix = p.attendre_fenetre(titre=fenetre, delai=30)
    lignes_dessinees(p, p.capture("choix-" + rubrique), p.fenetre(titre=fenetre))
    if not lignes_de(choix, noms):
        rubriques = [e for e in choix.controle.elements_de("cellule")
                     if "ligne_donnee" in e.attributs and e.texte.strip().startswith("Initiale ")]
        if rubriques:
            p.etape = "open heading " + rubriques[0].texte.strip()
            p.cliquer(rubriques[0])
            try:
                p.attendre(lambda: lignes_de(p.fenetre(titre=fenetre), noms), 5, "a click leaves the heading closed")
            except parcours.EchecParcours:
                p.double_cliquer(rubriques[0])
            p.attendre(lambda: lignes_de(p.fenetre(titre=fenetre), noms), 30,
                       "the heading %r opens no row of the base" % rubriques[0].texte.strip())
            choix = p.fenetre(titre=fenetre)
            p.capture("rubrique-" + rubrique)
    lignes = lignes_de(choix, noms)
    if not lignes:
        raise parcours.EchecParcours("the pick list %r shows no row of the base's %s" % (fenetre, rubrique))
    texte = lignes[0].texte.strip()
    p.etape = "pick " + rubrique
    p.double_cliquer(lignes[0])
    p.attendre_fermeture(titre=fenetre, delai=30)
    p.attendre(lambda: any(texte in e.texte for e in liste_de_rubrique(p, rubrique).elements_de("cellule")), 30,
               "the list %r does not show %r once picked" % (rubrique, texte))
    p.noter("%s: %s" % (rubrique, texte))
    return texte


def parcours_creation_cours():
    with parcours.Parcours("creation_cours") as p:
        p.demarrer()
        avant = {c["numero"] for c in p.base_initiale["cours"]}
        p.etape = "creation dialog"
        p.touche("ctrl+n")
        dialogue = p.attendre_fenetre(titre=TITRE, delai=60, active=True)
        creer = dialogue.un(classe="TQSbsSkinButton", texte="Créer")
        if creer.actif:
            raise parcours.EchecParcours("'Créer' is enabled before any resource is picked")
        base = p.base_initiale
        matieres = {m["nom"]: m for m in base["matieres"] if m["nom"]}
        matiere = choisir(p, "Matière", "Matières", list(matieres))
        professeurs = [r["nom"] for r in base["ressources"]["professeurs"] if r["nom"]]
        professeur = choisir(p, "Enseignants", "Enseignants", professeurs)
        classes = [r["nom"] for r in base["ressources"]["classes"] if r["nom"]]
        classe = choisir(p, "Classes", "Classes", classes)
        p.etape = "create"
        creer = p.attendre(lambda: next((b for b in p.fenetre(titre=TITRE).trouver(classe="TQSbsSkinButton",
                                                                                  texte="Créer") if b.actif), None),
                           30, "'Créer' stays disabled with a subject, a teacher and a class")
        p.cliquer(creer)
        p.attendre_fermeture(titre=TITRE, delai=60)
        p.capture("cours-cree")
        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        nouveaux = [c for c in p.lire_base()["cours"] if c["numero"] not in avant]
        if len(nouveaux) != 1:
            raise parcours.EchecParcours("%d new courses in the saved base, not one" % len(nouveaux))
        c = nouveaux[0]
        r = c["ressources"]
        if not matiere.startswith(c["nom_matiere"] or "?") or len(r.get("professeurs", [])) != 1 or \
                not professeur.startswith(r["professeurs"][0]) or r.get("classes") != [classe]:
            raise parcours.EchecParcours("the new course is not the one made: %s" % c)
        p.noter("course %d made: %s, %s, %s" % (c["numero"], c["nom_matiere"], r["professeurs"], r["classes"]))


if __name__ == "__main__":
    parcours.lancer(parcours_creation_cours)
