"""The hours page of the settings (Paramètres > Horaires): "Horaires
réguliers" writes regular labels over the sample base's (from its first
hour and place length); a double click on
the start label of the day's second place opens its entry, where "08h45"
is typed (the later places follow it); its screen box ticked (the grid's
preview on the page shows it). Once the
settings window is closed the grid shows "08h45" among its row titles and
the course card of a placed course shows its place's start label as the
page gave it; the base saved and read back holds "08h45"."""

import re

import parcours

TITRE = "Paramètres"


def page(p):
    return p.fenetre(titre=TITRE)


def panneaux_debut(p):
    """The start-label panels of the page, top to bottom (they stand at the
    left of the entry area; the end labels are further right)."""
    panneaux = [c for c in page(p).trouver(classe="TPanel") if re.fullmatch(r"\d\dh\d\d", c.texte.strip())]
    gauche = min(c.rect.x for c in panneaux)
    return sorted((c for c in panneaux if c.rect.x == gauche), key=lambda c: c.rect.y)


def parcours_horaires():
    with parcours.Parcours("horaires") as p:
        p.demarrer()
        p.ouvrir_onglet("COURS")
        # A placed course of the list, on one of the places the page shows
        # without a scroll.
        places = {c["numero"]: c for c in p.base_initiale["cours"] if c["place"] and 1 <= c["heure"] <= 5}
        liste = p.fenetre_principale().un(classe="TFicheListeCours2")
        ligne = next((e for e in liste.elements_de("ligne") if int(e.attributs.get("element", 0)) in places), None)
        if ligne is None:
            raise parcours.EchecParcours("the course list shows no course placed on the day's places 1 to 5")
        cours = places[int(ligne.attributs["element"])]
        p.noter("course %d at place %d" % (cours["numero"], cours["heure"]))

        p.etape = "hours page"
        # The page items stand indented under their headings.
        p.menu("Paramètres", re.compile(r"^\s*Horaires\s*$"))
        p.attendre_fenetre(titre=TITRE, delai=60)
        p.cliquer(page(p).un(texte="Horaires réguliers"))
        # The regular labels follow the base's first hour and place length.
        p.attendre(lambda: len(panneaux_debut(p)) > 2, 30, "the regular labels do not show")
        reguliers = [c.texte.strip() for c in panneaux_debut(p)]
        p.noter("regular labels %s (the base's: %s)" % (reguliers[:4], p.base_initiale["libelles_heures"][:4]))
        if not reguliers[0] < "08h45" < reguliers[2]:
            raise parcours.EchecParcours("08h45 does not fit between the first and third places %s" % reguliers[:3])
        if reguliers[1] == "08h45":
            raise parcours.EchecParcours("the second place already starts at 08h45")
        p.capture("horaires-reguliers")

        p.etape = "label typed"
        panneau = panneaux_debut(p)[1]
        p.double_cliquer(panneau)
        p.attendre(p._editeur, 30, "a double click on a label opens no entry")
        p.taper("0845")
        p.touche("Return")
        p.attendre(lambda: panneaux_debut(p)[1].texte.strip() == "08h45", 30, "the label typed does not show")
        panneau = panneaux_debut(p)[1]
        cases = [c for c in page(p).trouver(classe="TQSSkinCheckBox")
                 if abs(c.centre[1] - panneau.centre[1]) < 10 and c.rect.x > panneau.rect.x]
        if not cases:
            raise parcours.EchecParcours("no screen box beside the label")
        case = min(cases, key=lambda c: c.rect.x)
        # The grid's preview, right of the boxes, shows the labels whose
        # screen box is ticked (the regular labels tick them all).
        droite = max(c.rect.droite for c in page(p).trouver(classe="TQSSkinCheckBox"))

        def apercu():
            return any(t["texte"].strip() == "08h45" and t["rect"][0] > droite
                       for c in page(p).controle.tous() for t in c.textes)
        try:
            p.attendre(apercu, 5, "the preview does not show 08h45")
            p.noter("the screen box of the label is ticked")
        except parcours.EchecParcours:
            p.cliquer(case)
            p.attendre(apercu, 30, "the screen box ticked, the preview does not show 08h45")
        p.capture("libelle-saisi")
        libelle_cours = panneaux_debut(p)[cours["heure"]].texte.strip()
        p.noter("place %d starts at %s" % (cours["heure"], libelle_cours))
        p.cliquer(page(p).un(classe="TQSbsSkinButton", texte="Fermer"))
        p.attendre_fermeture(titre=TITRE, delai=60)

        p.etape = "label on the grid"

        def sur_la_grille():
            return any(t["texte"] == "08h45" for g in p.fenetre_principale().trouver(classe="TGrilleZoomAvecLabel")
                       for c in g.tous() for t in c.textes)
        if not sur_la_grille():
            # The grid shows its titles once a resource is shown: a course
            # clicked in the list shows its own.
            liste = p.fenetre_principale().un(classe="TFicheListeCours2")
            p.cliquer(next(e for e in liste.elements_de("ligne") if e.attributs.get("element") == str(cours["numero"])))
        p.attendre(sur_la_grille, 30, "the grid's row titles do not show 08h45")
        p.capture("libelle-grille")

        p.etape = "label on the course card"
        liste = p.fenetre_principale().un(classe="TFicheListeCours2")
        p.cliquer(next(e for e in liste.elements_de("ligne") if e.attributs.get("element") == str(cours["numero"])))
        p.attendre(lambda: p.ecran().fenetre(titre="Fiche cours") and any(
            libelle_cours in (c.texte + " " + c.texte_dessine()) for c in p.fenetre(titre="Fiche cours").controle.tous()),
                   30, "the course card does not show %s" % libelle_cours)
        p.capture("libelle-fiche")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        libelles = p.lire_base()["libelles_heures"]
        p.noter("labels saved: %s" % libelles[:4])
        if "08h45" not in str(libelles[1]):
            raise parcours.EchecParcours("the saved base's second place does not start at 08h45: %s" % libelles[:3])


if __name__ == "__main__":
    parcours.lancer(parcours_horaires)
