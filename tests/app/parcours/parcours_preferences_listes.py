"""The lists' pages of the user's preferences, on the sample base as SPR.
Préférences > Cours: the weightings shown as fractions at first, "Lister
tous les cours issus d'un même cours" as the base holds it; "En nombre
décimal" clicked and the box clicked. Préférences > Classes: the parts
named by their name alone at first; "Le diplôme, la partition puis le
nom" clicked. Préférences > Enseignants, Matières and Regroupements:
each page laid out whole. Préférences > Cours again: the page opens on
what was chosen. The base saved and read back: the user's settings hold
the decimal weightings, the box's new value and the parts' naming; the
program started again opens both pages on them. Every screenshot checks
the pages' layout (no control cut by its group box)."""

import parcours

PREFERENCES = "Préférences de l'utilisateur"
FRACTION, DECIMAL = "En fraction", "En nombre décimal"
TOUS_LES_FILS = "Lister tous les cours issus d'un même cours"
NOM_SEUL, DIPLOME_PARTITION = "Le nom seul", "Le diplôme, la partition puis le nom"


def page(p, item):
    """Préférences > item: the preferences window, once open."""
    p.menu("Préférences", "    " + item)
    return p.attendre_fenetre(titre=PREFERENCES, active=True)


def controle(p, classe, texte):
    return p.fenetre(titre=PREFERENCES).un(classe=classe, texte=texte)


def coche(p, classe, texte):
    return controle(p, classe, texte).coche


def cliquer_jusqu_a(p, classe, texte, voulu):
    p.cliquer(controle(p, classe, texte))
    p.attendre(lambda: coche(p, classe, texte) == voulu, 20,
               "a click leaves %r %s" % (texte, "unticked" if voulu else "ticked"))


def verifier(p, etats, quand):
    for (classe, texte), voulu in etats.items():
        if coche(p, classe, texte) != voulu:
            raise parcours.EchecParcours("%s, %r is %s" % (quand, texte, "unticked" if voulu else "ticked"))


def cours_choisis(p, fils, quand):
    page(p, "Cours")
    verifier(p, {("TQSSkinRadioButton", DECIMAL): True, ("TQSSkinRadioButton", FRACTION): False,
                 ("TQSSkinCheckBox", TOUS_LES_FILS): fils}, quand)
    p.capture("cours-" + quand.replace(" ", "-"))
    p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")


def classes_choisies(p, quand):
    page(p, "Classes")
    verifier(p, {("TQSSkinRadioButton", DIPLOME_PARTITION): True, ("TQSSkinRadioButton", NOM_SEUL): False}, quand)
    p.capture("classes-" + quand.replace(" ", "-"))
    p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")


def parcours_preferences_listes():
    with parcours.Parcours("preferences_listes") as p:
        p.demarrer()
        avant = p.base_initiale["reglages"]["listes"]
        p.noter("the base's lists' preferences at first: %s" % avant)

        p.etape = "the courses' page"
        page(p, "Cours")
        fils = coche(p, "TQSSkinCheckBox", TOUS_LES_FILS)
        if fils != avant["tous_cours_fils"]:
            raise parcours.EchecParcours("%r shows %s, the base holds %s" % (TOUS_LES_FILS, fils,
                                                                               avant["tous_cours_fils"]))
        verifier(p, {("TQSSkinRadioButton", FRACTION): True, ("TQSSkinRadioButton", DECIMAL): False}, "at first")
        p.capture("cours")
        cliquer_jusqu_a(p, "TQSSkinRadioButton", DECIMAL, True)
        verifier(p, {("TQSSkinRadioButton", FRACTION): False}, "after the click on %r" % DECIMAL)
        cliquer_jusqu_a(p, "TQSSkinCheckBox", TOUS_LES_FILS, not fils)
        p.capture("cours-changes")
        p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")

        p.etape = "the diplomas' page"
        page(p, "Classes")
        verifier(p, {("TQSSkinRadioButton", NOM_SEUL): True, ("TQSSkinRadioButton", DIPLOME_PARTITION): False},
                 "at first")
        cliquer_jusqu_a(p, "TQSSkinRadioButton", DIPLOME_PARTITION, True)
        verifier(p, {("TQSSkinRadioButton", NOM_SEUL): False}, "after the click on %r" % DIPLOME_PARTITION)
        p.capture("classes-changes")
        p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")

        p.etape = "the teachers', subjects' and groups' pages"
        for item, nom in (("Enseignants", "enseignants"), ("Matières", "matieres"), ("Regroupements", "regroupements")):
            page(p, item)
            p.capture(nom)
            p.repondre(p.fenetre(titre=PREFERENCES), "Fermer")

        p.etape = "the courses' page again"
        cours_choisis(p, not fils, "opened again")

        p.enregistrer()
        p.quitter(reponse="Non")

        p.etape = "the saved base"
        apres = p.lire_base()["reglages"]["listes"]
        p.noter("the saved base's lists' preferences: %s" % apres)
        attendu = {"tous_cours_fils": not fils, "ponderation": 10, "nommage_classes": [1, 1]}
        if apres != attendu:
            raise parcours.EchecParcours("the saved base holds %s, not %s" % (apres, attendu))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        cours_choisis(p, not fils, "started again")
        classes_choisies(p, "started again")
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_preferences_listes)
