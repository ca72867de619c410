"""A base without its user's settings file, as a base received from another
machine opens: the sample's copy with the supervisor's settings removed.
It opens as a first opening does, on the subjects' list, with every record
extracted: each tab's list counts all of its elements ("17 / 17"), the
course list shows every course, and its timetable display draws the grid
of the course chosen beside the list. On the subjects' list "Extraire la
sélection" keeps the subject selected alone, "Tout extraire" brings them
all back, and "Enlever la sélection de l'extraction" takes one out. The
base saved and read back: its records unchanged, and the settings file now
beside it extracts every record but that subject."""

import os
import re

import parcours

# The lists of the tabs, by the tab's key: the list frame's class.
LISTES = (("MATIERES", "TFichelisteMatiere"), ("PROFESSEURS", "TFicheListeProfesseur"),
          ("CLASSES", "TFicheListeClasse"), ("GROUPES", "TFicheListeGroupe"), ("SALLES", "TFicheListeSalle"),
          ("COURS", "TFicheListeCours2"))
COMPTE = re.compile(r"^\s*(\d+) / (\d+)")


def compte(p, cadre):
    """The list's count of its elements shown, and of all of them."""
    for c in p.fenetre_principale().un(classe=cadre).tous():
        m = COMPTE.match(c.texte or "") if c.classe == "TLabel" else None
        if m:
            return int(m.group(1)), int(m.group(2))
    return None


def attendre_compte(p, cadre, attendu, quoi):
    p.attendre(lambda: compte(p, cadre) == attendu, 60,
               "%s: the list counts %s, not %s" % (quoi, compte(p, cadre), attendu))


def listes_pleines(p, base):
    """Each tab's list shows every element of its kind."""
    nommes = lambda genre: len([r for r in base["ressources"].get(genre, []) if r["nom"]])
    attendus = {"MATIERES": len([m for m in base["matieres"] if m["nom"]]), "PROFESSEURS": nommes("professeurs"),
                "CLASSES": nommes("classes"), "GROUPES": nommes("groupes"), "SALLES": nommes("salles"),
                "COURS": len(base["cours"])}
    for cle, cadre in LISTES:
        p.ouvrir_onglet(cle)
        p.ouvrir_affichage("LISTE")
        p.attendre(lambda: p.fenetre_principale().trouver(classe=cadre), 60, "the tab %s shows no list" % cle)
        n = attendus[cle]
        attendre_compte(p, cadre, (n, n), "the tab %s" % cle)
        if not p.fenetre_principale().un(classe=cadre).elements_de("ligne"):
            raise parcours.EchecParcours("the list of the tab %s shows no row" % cle)
        p.capture("liste-" + cle, reverifier=True)
        p.noter("tab %s: %d / %d" % (cle, n, n))


def grille_du_cours(p):
    """The course list's timetable display: a course chosen, its grid with
    its courses' blocks beside the list."""
    p.ouvrir_affichage("GRILLEOWK")
    liste = p.liste_affichee("TFicheListeCours2")
    p.cliquer(p.cellule(liste, "ColCoursDuree", ligne_donnee="1"))
    p.attendre_fenetre(classe="TFicheCours", delai=30)
    p.eloigner_souris()
    grille = p.attendre(lambda: next((g for g in p.fenetre_principale().trouver(classe="TGrilleZoom")
                                      if g.elements_de("bloc")), None), 60,
                        "no timetable with courses beside the course list")
    liste = p.liste_affichee("TFicheListeCours2")
    if grille.rect_visible.x < liste.rect_visible.droite:
        raise parcours.EchecParcours("the grid %s is not beside the list %s" % (grille.rect_visible, liste.rect_visible))
    p.capture("grille-du-cours", reverifier=True)
    p.noter("the grid %s beside the course list, %d blocks" % (grille.rect_visible, len(grille.elements_de("bloc"))))


def extractions_matieres(p, total):
    """The subjects' list: one subject extracted alone, then all, then one
    taken out; answers the name of the one taken out."""
    cadre = "TFichelisteMatiere"
    p.ouvrir_onglet("MATIERES")
    liste = p.liste_affichee(cadre)
    premiere = p.cellule(liste, "ColMatiereLibelle", ligne_donnee="1")
    p.cliquer(premiere)
    p.menu("Extraire", "Extraire la sélection")
    attendre_compte(p, cadre, (1, total), "the selection extracted")
    p.capture("une-matiere")
    p.menu("Extraire", "Tout extraire")
    attendre_compte(p, cadre, (total, total), "Tout extraire")
    p.capture("toutes-les-matieres", reverifier=True)
    liste = p.liste_affichee(cadre)
    derniere = p.cellule(liste, "ColMatiereLibelle", ligne_donnee=str(total))
    nom = derniere.texte.strip()
    p.cliquer(derniere)
    p.menu("Extraire", "Enlever la sélection de l'extraction")
    attendre_compte(p, cadre, (total - 1, total), "the selection taken out")
    p.capture("une-de-moins")
    if p.lignes_contenant(p.liste_affichee(cadre), nom):
        raise parcours.EchecParcours("the subject %r taken out is still listed" % nom)
    return nom


def parcours_ouverture_sans_reglages():
    with parcours.Parcours("ouverture_sans_reglages") as p:
        p.demarrer_affichage()
        p.preparer_base()
        reglages = p.retirer_reglages()
        avant = p.base_initiale
        p.lancer_programme()
        p.connecter()

        p.etape = "first opening"
        actif = [e.attributs.get("cle") for e in p.bande_onglets().elements_de("onglet") if e.selectionne]
        if actif != ["MATIERES"]:
            raise parcours.EchecParcours("a first opening shows the tab %s, not the subjects' list" % actif)
        listes_pleines(p, avant)
        grille_du_cours(p)
        total = len([m for m in avant["matieres"] if m["nom"]])
        retiree = extractions_matieres(p, total)

        p.enregistrer(clavier=True)
        p.quitter(reponse="Non")

        p.etape = "outcome"
        if not os.path.exists(reglages):
            raise parcours.EchecParcours("the save wrote no settings file for SPR")
        apres = p.lire_base()
        for quoi in ("matieres", "cours"):
            if len(apres[quoi]) != len(avant[quoi]):
                raise parcours.EchecParcours("%d %s before, %d after" % (len(avant[quoi]), quoi, len(apres[quoi])))
        # Read without a settings file, the base had all of its records
        # extracted; its settings now keep all but the subject taken out.
        tous, lus = avant["reglages"]["extraits"], apres["reglages"]["extraits"]
        attendus = dict(tous, matieres=tous["matieres"] - 1)
        if lus != attendus:
            raise parcours.EchecParcours("the settings extract %s, not %s" % (lus, attendus))
        p.noter("settings written: %s extracted, %r taken out" % (lus, retiree))


if __name__ == "__main__":
    parcours.lancer(parcours_ouverture_sans_reglages)
