"""A record typed on a list's creation line and left without its last
Enter is made all the same, as that Enter would have made it: a teacher's
name, Enter, his first name, then Ctrl+E: the teacher is made and the base
written with him; another teacher's name and first name, then a click on
another row of the list: he is made too; a room's name, then a click on
another tab: the room is made (the tab changes at the next click). A subject typed with the code another
subject holds (the sample's "MATH") is refused with the subjects list's
message, and so is that code typed in lower case for another subject. Ctrl+Q
then asks whether to save (Oui); the base read back holds both teachers with
their first names, the room, and one subject of code MATH."""

import re

import parcours

PROFESSEURS = "TFicheListeProfesseur"
SALLES = "TFicheListeSalle"
MATIERES = "TFichelisteMatiere"
PAR_CTRL_E = ("Dubois", "Marie")
PAR_CLIC = ("Lefort", "Anne")
SALLE = "Atelier métal"
MATIERE_BIS = "Maths bis"
CODE_PRIS = "MATH"
REFUS = "Ce nom est déjà dans la liste"


def editeur_sur(p, cadre, colonne):
    """The entry field open over the creation line's cell of that column."""
    def ouvert():
        editeur = p._editeur()
        if editeur is None:
            return None
        cellule = p.cellule(p.liste_affichee(cadre), colonne, creation="1")
        return editeur if cellule.rect.contient(parcours.Rect((editeur.centre[0], editeur.centre[1], 1, 1))) else None
    return p.attendre(ouvert, 30, "no entry opens on the creation line's %s" % colonne)


def commencer_ligne(p, cadre, colonne, texte):
    """A click on the creation line's cell of that column, then the text
    typed in the entry that opens there."""
    p.cliquer(p.cellule(p.liste_affichee(cadre), colonne, creation="1"))
    editeur_sur(p, cadre, colonne)
    p.taper(texte)


def taper_enseignant(p, nom, prenom):
    """The name typed on the teachers' creation line, Enter, then the first
    name typed in the entry that opens; that entry stays open."""
    p.etape = "teacher " + nom
    commencer_ligne(p, PROFESSEURS, "ColProfNom", nom)
    p.touche("Return")
    editeur_sur(p, PROFESSEURS, "ColProfPrenom")
    p.taper(prenom)
    champ = p.attendre(p._editeur, 10, "the first name's entry ended while it was typed")
    if champ.texte != prenom:
        raise parcours.EchecParcours("the first name's entry shows %r, not %r" % (champ.texte, prenom))
    p.capture("prenom-" + nom)


def montre(p, cadre, colonne, texte):
    """The data row of the list showing texte in that column, else None."""
    for e in p.liste_affichee(cadre).elements_de("cellule", nom_colonne=colonne):
        if "ligne_donnee" in e.attributs and e.texte.strip() == texte:
            return e.attributs["ligne_donnee"]
    return None


def attendre_ligne(p, cadre, colonne, texte, pourquoi):
    p.attendre(lambda: montre(p, cadre, colonne, texte), 30, "%s: %r does not show in the list" % (pourquoi, texte))
    return montre(p, cadre, colonne, texte)


def enseignant_montre(p, nom, prenom, apres):
    """The teacher typed shows in the list with his first name, once the
    entry left has ended."""
    p.attendre(lambda: p._editeur() is None, 30, "the entry stays open after %s" % apres)
    ligne = attendre_ligne(p, PROFESSEURS, "ColProfNom", nom, "after " + apres)
    vu = p.cellule(p.liste_affichee(PROFESSEURS), "ColProfPrenom", ligne_donnee=ligne).texte.strip()
    if vu != prenom:
        raise parcours.EchecParcours("%s shows the first name %r" % (nom, vu))


def fermer_refus(p, quoi):
    """The subjects list's refusal, closed; no entry stays open after it."""
    message = p.attendre_message(re.escape(REFUS), delai=60)
    p.capture("refus-" + quoi)
    for bouton in ("OK", "Fermer", "Ok"):
        if message.trouver(texte=re.compile(r"^&?%s$" % bouton)):
            p.repondre(message, bouton)
            break
    else:
        raise parcours.EchecParcours("the refusal has no closing button")
    if p._editeur() is not None:
        p.touche("Escape")
    p.attendre(lambda: p._editeur() is None, 30, "an entry stays open after the refusal of %s" % quoi)


def parcours_saisie_quittee():
    with parcours.Parcours("saisie_quittee") as p:
        p.demarrer()
        codes_avant = [m["code"] for m in p.base_initiale["matieres"]]
        if codes_avant.count(CODE_PRIS) != 1:
            raise parcours.EchecParcours("the sample holds %d subjects of code %s" % (codes_avant.count(CODE_PRIS),
                                                                                     CODE_PRIS))
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("LISTE")

        # Ctrl+E with the first name's entry open: the teacher made, then
        # the base written with him (nothing else changed, the save writes
        # the base only when he was made).
        taper_enseignant(p, *PAR_CTRL_E)
        p.enregistrer(clavier=True)
        enseignant_montre(p, *PAR_CTRL_E, "Ctrl+E")
        p.capture("apres-ctrl-e")
        p.noter("Ctrl+E with the first name's entry open made %s %s and wrote him" % PAR_CTRL_E)

        # A click on another row of the list with the first name's entry open.
        taper_enseignant(p, *PAR_CLIC)
        p.etape = "click on another row"
        autre = montre(p, PROFESSEURS, "ColProfNom", "Moreau")
        p.cliquer(p.cellule(p.liste_affichee(PROFESSEURS), "ColProfNom", ligne_donnee=autre))
        enseignant_montre(p, *PAR_CLIC, "a click on another row")
        p.capture("apres-clic")
        p.noter("a click on another row made %s %s" % PAR_CLIC)

        # A room's name typed, then another tab.
        p.ouvrir_onglet("SALLES")
        p.ouvrir_affichage("LISTE")
        p.etape = "room left for another tab"
        commencer_ligne(p, SALLES, "ColSalleNom", SALLE)
        p.capture("salle-tapee")
        # The first click on the tab ends the entry (the tab changes at the
        # next one, as any change of tab or display during an entry).
        p.cliquer(p._element_bande("onglet", "MATIERES"))
        p.eloigner_souris()
        p.attendre(lambda: p._editeur() is None, 30, "the entry stays open after a click on another tab")
        attendre_ligne(p, SALLES, "ColSalleNom", SALLE, "after a click on another tab")
        p.capture("salle-creee")
        p.noter("a click on another tab made the room %s" % SALLE)
        p.ouvrir_onglet("MATIERES")
        p.ouvrir_affichage("LISTE")

        # The code another subject holds, on the creation line and, in lower
        # case, for another subject.
        p.etape = "subject with a taken code"
        commencer_ligne(p, MATIERES, "ColMatiereLibelle", MATIERE_BIS)
        p.touche("Return")
        editeur_sur(p, MATIERES, "ColMatiereCode")
        p.taper(CODE_PRIS)
        p.touche("Return")
        fermer_refus(p, "creation")
        if montre(p, MATIERES, "ColMatiereLibelle", MATIERE_BIS):
            raise parcours.EchecParcours("%s shows in the subjects list after its refusal" % MATIERE_BIS)
        p.etape = "code of another subject"
        autre = next(m for m in p.base_initiale["matieres"] if m["code"] and m["code"] != CODE_PRIS and m["nom"])
        ligne = attendre_ligne(p, MATIERES, "ColMatiereLibelle", autre["nom"], "the sample's subject")
        p.double_cliquer(p.cellule(p.liste_affichee(MATIERES), "ColMatiereCode", ligne_donnee=ligne))
        p.attendre(p._editeur, 30, "no entry opens on the code of %s" % autre["nom"])
        p.touche("ctrl+a")
        p.taper(CODE_PRIS.lower())
        p.touche("Return")
        fermer_refus(p, "code")
        ligne = attendre_ligne(p, MATIERES, "ColMatiereLibelle", autre["nom"], "after the refused code")
        code = p.cellule(p.liste_affichee(MATIERES), "ColMatiereCode", ligne_donnee=ligne).texte.strip()
        if code != autre["code"]:
            raise parcours.EchecParcours("after the refusal %s shows the code %r" % (autre["nom"], code))
        p.noter("the code %s refused on the creation line and, as %s, for %s" % (CODE_PRIS, CODE_PRIS.lower(),
                                                                                autre["nom"]))

        p.quitter(clavier=True, reponse="Oui")
        if not any(parcours.QUESTION_ENREGISTRER in q for q in p.questions):
            raise parcours.EchecParcours("Ctrl+Q asked %s, not whether to save" % p.questions)
        base = p.lire_base()
        professeurs = {(t["nom"], t["prenom"]) for t in base["ressources"]["professeurs"]}
        for nom, prenom in (PAR_CTRL_E, PAR_CLIC):
            if (nom, prenom) not in professeurs:
                raise parcours.EchecParcours("the saved base holds no teacher %s %s" % (nom, prenom))
        if not any(s["nom"] == SALLE for s in base["ressources"]["salles"]):
            raise parcours.EchecParcours("the saved base holds no room %s" % SALLE)
        matieres = base["matieres"]
        pris = [m["nom"] for m in matieres if m["code"].upper() == CODE_PRIS]
        if len(pris) != 1:
            raise parcours.EchecParcours("the saved base holds the subjects %s of code %s" % (pris, CODE_PRIS))
        if any(m["nom"] == MATIERE_BIS for m in matieres):
            raise parcours.EchecParcours("the saved base holds the refused subject %s" % MATIERE_BIS)
        p.noter("the saved base holds %s %s, %s %s, the room %s and one subject of code %s" % (
            PAR_CTRL_E + PAR_CLIC + (SALLE, CODE_PRIS)))


if __name__ == "__main__":
    parcours.lancer(parcours_saisie_quittee)
