"""The subject extraction dialog as a planner uses it. On the subjects'
list, Extraire > Définir une extraction... opens it: the sample base's
subjects have no family, so the family choice and its headings are
disabled while the colours can be ticked. The first colour ticked by a
click (its row marked), "Extraire" closes the dialog and the list keeps
the subjects of that colour alone, some but not all of them. Opened again,
the headings are still disabled; "Annuler" changes nothing. The base saved
and read back: its settings extract as many subjects as the list showed,
besides the base's blank subject, which is never listed."""

import re

import parcours

CADRE = "TFichelisteMatiere"
DIALOGUE = "TFicheExtractionMatiere"
COMPTE = re.compile(r"^\s*(\d+) / (\d+)")


def compte(p):
    """The subjects' list count of the subjects shown, and of all of them."""
    for c in p.fenetre_principale().un(classe=CADRE).tous():
        m = COMPTE.match(c.texte or "") if c.classe == "TLabel" else None
        if m:
            return int(m.group(1)), int(m.group(2))
    return None


def ouvert(p):
    """The dialog shown, with its two lists (the headings', the colours') in
    their order on the screen."""
    d = p.attendre_fenetre(classe=DIALOGUE)
    listes = sorted(d.trouver(classe="TQSSkinListe"), key=lambda l: l.rect.x)
    if len(listes) != 2:
        raise parcours.EchecParcours("the dialog shows %d lists, not the headings' and the colours'" % len(listes))
    return d, listes[0], listes[1]


def ouvrir(p):
    """The dialog opened from the menu."""
    p.menu("Extraire", "Définir une extraction...")
    p.attendre_fenetre(classe=DIALOGUE)
    p.eloigner_souris()
    return ouvert(p)


def verifier_sans_famille(d, rubriques, couleurs):
    """No family among the subjects: neither the choice nor its headings may be used."""
    # A list with a heading row is enabled or disabled by its inner list.
    famille = d.un(classe="TQSbsSkinComboBox")
    lignes = rubriques.un(classe="TOWKStringList")
    if famille.actif or lignes.actif:
        raise parcours.EchecParcours("without a subject family the family choice (%s) or its headings (%s) "
                                     "are enabled" % (famille.actif, lignes.actif))
    if not couleurs.un(classe="TOWKStringList").actif:
        raise parcours.EchecParcours("the colours' list is disabled")


def parcours_extraction_matieres():
    with parcours.Parcours("extraction_matieres") as p:
        p.demarrer()
        total = len([m for m in p.base_initiale["matieres"] if m["nom"]])
        p.ouvrir_onglet("MATIERES")
        p.attendre(lambda: compte(p) == (total, total), 60,
                   "the subjects' list counts %s, not all %d" % (compte(p), total))

        p.etape = "dialog"
        d, rubriques, couleurs = ouvrir(p)
        verifier_sans_famille(d, rubriques, couleurs)
        p.capture("dialogue")
        premiere = p.cellule(couleurs, "Couleur", ligne_donnee="1")
        p.cliquer(premiere)
        p.attendre(lambda: p.cellule(ouvert(p)[2], "Coche", ligne_donnee="1").texte.strip() == "X", 20,
                   "the first colour clicked is not ticked")
        p.capture("couleur-cochee")
        p.cliquer(ouvert(p)[0].un(classe="TQSbsSkinButton", texte="Extraire"))
        p.attendre_fermeture(classe=DIALOGUE)
        p.attendre(lambda: compte(p) is not None and compte(p)[0] < total, 60,
                   "after Extraire the list counts %s" % (compte(p),))
        extraites = compte(p)[0]
        if extraites < 1:
            raise parcours.EchecParcours("the first colour extracted no subject")
        p.capture("matieres-de-la-couleur")
        p.noter("the first colour: %d of %d subjects" % (extraites, total))

        p.etape = "again"
        d, rubriques, couleurs = ouvrir(p)
        verifier_sans_famille(d, rubriques, couleurs)
        p.capture("dialogue-rouvert")
        p.cliquer(d.un(classe="TQSbsSkinButton", texte="Annuler"))
        p.attendre_fermeture(classe=DIALOGUE)
        if compte(p) != (extraites, total):
            raise parcours.EchecParcours("Annuler changed the list's count to %s" % (compte(p),))

        p.enregistrer(clavier=True)
        p.quitter(reponse="Non")

        p.etape = "outcome"
        apres = p.lire_base()
        if len(apres["matieres"]) != len(p.base_initiale["matieres"]):
            raise parcours.EchecParcours("%d subjects before, %d after"
                                         % (len(p.base_initiale["matieres"]), len(apres["matieres"])))
        # The base's blank subject, never listed, stays extracted as it was.
        sans_nom = len(p.base_initiale["matieres"]) - total
        if p.base_initiale["reglages"]["extraits"]["matieres"] != total + sans_nom:
            raise parcours.EchecParcours("the sample base does not extract all its subjects: %s"
                                         % p.base_initiale["reglages"]["extraits"])
        lus = apres["reglages"]["extraits"]["matieres"]
        if lus != extraites + sans_nom:
            raise parcours.EchecParcours("the settings extract %d subjects, the list showed %d (and %d blank)"
                                         % (lus, extraites, sans_nom))
        p.noter("settings written: %d subjects extracted" % lus)


if __name__ == "__main__":
    parcours.lancer(parcours_extraction_matieres)
