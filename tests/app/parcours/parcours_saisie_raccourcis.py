"""The keyboard's save and quit while a cell of a list is being entered: a
teacher's first name typed in its cell, the entry still open, then Ctrl+E:
the entry ends with the name typed and the base is written at once, no
second key needed. Another first name typed, the entry open, then Ctrl+Q:
the entry ends with it and the program asks whether to save the last
changes (Oui), then ends. The base read back holds both first names."""

import parcours

PROFESSEURS = "TFicheListeProfesseur"
NOUVEAUX = (("Lambert", "Francis"), ("Moreau", "Isa"))


def ouvrir_prenom(p, nom, prenom):
    """The teacher's first-name cell double-clicked and the name typed over
    the entry's; the entry stays open."""
    p.etape = "first name of " + nom
    liste = p.liste_affichee(PROFESSEURS)
    ligne = next(e.attributs["ligne_donnee"] for e in liste.elements_de("cellule", nom_colonne="ColProfNom")
                 if "ligne_donnee" in e.attributs and e.texte.strip() == nom)
    p.double_cliquer(p.cellule(liste, "ColProfPrenom", ligne_donnee=ligne))
    p.attendre(p._editeur, 30, "no entry opens on %s's first name" % nom)
    p.touche("ctrl+a")
    p.taper(prenom)
    champ = p.attendre(p._editeur, 10, "the entry of %s's first name ended while it was typed" % nom)
    if champ.texte != prenom:
        raise parcours.EchecParcours("the entry shows %r, not %r" % (champ.texte, prenom))
    p.capture("prenom-" + nom)
    return ligne


def parcours_saisie_raccourcis():
    with parcours.Parcours("saisie_raccourcis") as p:
        p.demarrer()
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("LISTE")

        (nom, prenom), (autre, autre_prenom) = NOUVEAUX
        ligne = ouvrir_prenom(p, nom, prenom)
        # Ctrl+E with the entry open: the base written (the courses' file
        # rewritten), the entry gone, the cell showing the name typed.
        p.enregistrer(clavier=True)
        p.attendre(lambda: p._editeur() is None, 30, "the entry stays open after Ctrl+E")
        vu = p.cellule(p.liste_affichee(PROFESSEURS), "ColProfPrenom", ligne_donnee=ligne).texte.strip()
        if vu != prenom:
            raise parcours.EchecParcours("after Ctrl+E %s's first name shows %r" % (nom, vu))
        p.capture("apres-ctrl-e")
        p.noter("Ctrl+E with the entry open wrote the base, %s's first name %s" % (nom, prenom))

        ouvrir_prenom(p, autre, autre_prenom)
        p.quitter(clavier=True, reponse="Oui")
        if not any(parcours.QUESTION_ENREGISTRER in q for q in p.questions):
            raise parcours.EchecParcours("Ctrl+Q with the entry open asked %s, not whether to save" % p.questions)
        professeurs = {t["nom"]: t for t in p.lire_base()["ressources"]["professeurs"]}
        for n, pr in NOUVEAUX:
            if professeurs[n]["prenom"] != pr:
                raise parcours.EchecParcours("the saved teacher %s has the first name %r, not %r"
                                             % (n, professeurs[n]["prenom"], pr))
        p.noter("both first names read back")


if __name__ == "__main__":
    parcours.lancer(parcours_saisie_raccourcis)
