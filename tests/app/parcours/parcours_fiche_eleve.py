"""A student's card and parts, as a planner who manages the students one by
one reads and changes them. On the students' tab, the display "Identité"
without a selected student shows its message alone, no pages. A student
clicked in the list (the third row): the title band names him and his
first name, the identity page shows, and its sex buttons take a click:
the other sex chosen. The schooling page shows his repeating box. The
display of his parts and groupings shows their list, not the message
asking for a student. The base saved and read back: that student has the
other sex, every other student his own."""

import re

import parcours
import parcours_eleves as eleves

ELEVES = eleves.ELEVES
FICHE = "TFicheAffichageInfosEleve"
PARTIES = "TFicheAffLstParties"
MESSAGE = "Sélectionnez un élève dans la liste pour voir sa fiche."


def cadre(p, classe_cadre):
    return p.fenetre_principale().un(classe=classe_cadre)


def montre(p, classe_cadre, **criteres):
    """Whether the frame of that class shows a control of those criteria."""
    return bool(cadre(p, classe_cadre).trouver(**criteres))


def parcours_fiche_eleve():
    with parcours.Parcours("fiche_eleve") as p:
        p.demarrer()
        sexes = {e["numero"]: e["sexe"] for e in p.base_initiale["eleves"]}
        eleves.gerer_les_eleves(p)

        p.etape = "the card without a student"
        p.ouvrir_onglet("ETUDIANTS")
        p.ouvrir_affichage("IDENTITE")
        p.attendre(lambda: montre(p, FICHE, classe="TLabel", texte=MESSAGE), 30,
                   "the card without a selected student does not show its message")
        if montre(p, FICHE, classe="TQSbsSkinPageControl"):
            raise parcours.EchecParcours("the card shows its pages without a selected student")
        p.capture("sans-eleve")

        p.etape = "a student chosen"
        liste = p.liste_affichee(ELEVES)
        # A row below the first: the card shows that row's student, not a
        # neighbour's.
        cellule = p.cellule(liste, "ColEleveNom", ligne_donnee=3)
        nom = cellule.texte.strip()
        prenom = p.cellule(liste, "ColElevePrenom", ligne_donnee=3).texte.strip()
        p.cliquer(cellule)
        p.attendre(lambda: montre(p, FICHE, classe="TQSbsSkinPageControl"), 30,
                   "the card shows no pages once %s is chosen" % nom)
        if montre(p, FICHE, classe="TLabel", texte=MESSAGE):
            raise parcours.EchecParcours("the card keeps its message once %s is chosen" % nom)
        p.attendre(lambda: montre(p, FICHE, texte=re.compile(re.escape("%s %s" % (nom, prenom)), re.I)), 30,
                   "the card's title does not name %s %s" % (nom, prenom))
        p.capture("eleve")

        p.etape = "the other sex"
        numero = next(e["numero"] for e in p.base_initiale["eleves"]
                      if e["nom"].strip() == nom and e["prenom"].strip() == prenom)
        autre = "Masculin" if sexes[numero] else "Féminin"
        bouton = cadre(p, FICHE).un(classe="TRadioButton", texte=autre)
        if not bouton.actif:
            raise parcours.EchecParcours("the sex button %r is disabled for the supervisor" % autre)
        p.cliquer(bouton)
        p.capture("sexe")

        p.etape = "the schooling page"
        onglet = next(e for c in cadre(p, FICHE).trouver(classe="TQSbsSkinPageControl")
                      for e in c.elements_de("onglet") if e.texte == "Scolarité")
        p.cliquer(onglet)
        p.attendre(lambda: montre(p, FICHE, texte="Redouble l'année"), 30,
                   "the schooling page shows no repeating box")
        p.capture("scolarite")

        p.etape = "the parts"
        p.ouvrir_affichage("COMPOSANTE")
        p.attendre(lambda: montre(p, PARTIES, classe="TQSSkinListe"), 30,
                   "the parts of %s show no list" % nom)
        if montre(p, PARTIES, classe="TLabel", texte=re.compile("^Sélectionnez")):
            raise parcours.EchecParcours("the parts keep the message asking for a student")
        p.capture("parties")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = {e["numero"]: e["sexe"] for e in p.lire_base()["eleves"]}
        attendu = dict(sexes)
        attendu[numero] = 1 - sexes[numero]
        if apres != attendu:
            changes = {n: (sexes.get(n), s) for n, s in apres.items() if sexes.get(n) != s}
            raise parcours.EchecParcours("the saved students' sexes changed as %s, not only %s %s's"
                                         % (changes, nom, prenom))
        p.noter("%s %s saved as %s" % (nom, prenom, autre))


if __name__ == "__main__":
    parcours.lancer(parcours_fiche_eleve)
