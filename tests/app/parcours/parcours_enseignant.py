"""A teacher created on the creation line of the teachers list, his name
and first name typed with a capital and an accent ("Durand", "Élodie"):
each entry keeps what is typed (Shift does not end it, Ctrl+A selects the
entry's text, not the list's rows), Enter goes from the name to the first
name and the walk ends there. The base saved and read back: the new teacher
is there, and every teacher the sample base had keeps his name."""

import parcours

CADRE = "TFicheListeProfesseur"


def parcours_enseignant():
    with parcours.Parcours("enseignant") as p:
        p.demarrer()
        avant = {(t["nom"], t["prenom"]) for t in p.base_initiale["ressources"]["professeurs"]}
        p.ouvrir_onglet("PROFESSEURS")
        liste = p.liste_affichee(CADRE)

        p.etape = "name typed with a capital"
        p.cliquer(p.cellule(liste, "ColProfNom", creation="1"))
        champ = p.attendre(p._editeur, 30, "no entry opens on the creation line")
        p.taper("Dur")
        p.touche("ctrl+a")
        p.taper("Durand")
        p.capture("nom-tape")
        champ = p.attendre(p._editeur, 10, "the entry of the name ended while it was typed")
        if champ.texte != "Durand":
            raise parcours.EchecParcours("the name's entry shows %r, not 'Durand'" % champ.texte)
        if any(e.selectionne for e in p.liste_affichee(CADRE).elements_de("cellule")):
            raise parcours.EchecParcours("Ctrl+A in the entry selected rows of the list")
        p.touche("Return")

        p.etape = "first name typed with a capital and an accent"
        champ = p.attendre(lambda: p._editeur() if p._editeur() and p._editeur().rect != champ.rect else None, 30,
                           "Enter after the name does not open the first name's entry")
        p.taper("Élodie")
        p.capture("prenom-tape")
        champ = p.attendre(p._editeur, 10, "the entry of the first name ended while it was typed")
        if champ.texte != "Élodie":
            raise parcours.EchecParcours("the first name's entry shows %r, not 'Élodie'" % champ.texte)
        p.touche("Return")
        # The walk ends after the first name: the teacher is made, and the
        # creation line offers the next teacher's name, which Escape leaves.
        p.attendre(lambda: any(e.texte.strip() == "Durand" and "ligne_donnee" in e.attributs
                               for e in p.liste_affichee(CADRE).elements_de("cellule", nom_colonne="ColProfNom")), 30,
                   "the new teacher does not show in the list")
        suivant = p._editeur()
        if suivant is not None:
            if suivant.texte:
                raise parcours.EchecParcours("the next teacher's name starts from %r" % suivant.texte)
            p.touche("Escape")
        p.attendre(lambda: p._editeur() is None, 30, "Escape does not end the creation line's walk")
        p.capture("enseignant-cree")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = {(t["nom"], t["prenom"]) for t in p.lire_base()["ressources"]["professeurs"]}
        if ("Durand", "Élodie") not in apres:
            raise parcours.EchecParcours("the saved base has no teacher Durand Élodie: %s" % sorted(apres - avant))
        if not avant <= apres:
            raise parcours.EchecParcours("teachers of the sample base lost or renamed: %s" % sorted(avant - apres))
        p.noter("teacher Durand Élodie saved; the %d others kept" % len(avant))


if __name__ == "__main__":
    parcours.lancer(parcours_enseignant)
