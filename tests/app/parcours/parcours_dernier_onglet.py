"""The program opens where the planner left it. On the sample base (which
opens on the courses' tab): the teachers' tab, a new teacher typed on its
list's creation line, then its timetable display and another teacher
chosen in the list; the rooms' tab and back to the teachers', Ctrl+E,
Ctrl+Q. Started again, the program opens on the teachers' tab and its
timetable display, with that teacher chosen in the list; the saved
settings name that tab and display, the saved teachers hold the new one.
Then, on the rooms' tab, Ctrl+Q with nothing to save: the settings are
not written (the base's files unchanged, as the settings are written with
the base) and the program opens on the teachers' tab again."""

import os

import parcours

PROFESSEURS = "TFicheListeProfesseur"
NOUVEAU = ("Vallet", "Anne")


def lignes_nom(p):
    return [e for e in p.liste_affichee(PROFESSEURS).elements_de("cellule", nom_colonne="ColProfNom")
            if "ligne_donnee" in e.attributs and e.texte.strip()]


def choisi(p):
    """The names of the teachers the list shows chosen."""
    return [e.texte.strip() for e in lignes_nom(p) if e.selectionne]


def onglet_actif(p):
    return next((e.attributs.get("cle") for e in p.bande_onglets().elements_de("onglet") if e.selectionne), None)


def affichage_actif(p):
    return next((e.attributs.get("cle") for e in p.bande_onglets().elements_de("affichage") if e.selectionne), None)


def reglages(p):
    return p.lire_base()["reglages"]


def ouvert_sur(p, etape, nom):
    """After a start: the teachers' tab, its timetable, the teacher chosen."""
    p.etape = etape
    p.attendre(lambda: onglet_actif(p) == "PROFESSEURS", 60,
               "the program opens on the tab %r, not on the teachers' one" % onglet_actif(p))
    p.attendre(lambda: affichage_actif(p) == "GRILLEOWK", 60,
               "the teachers' tab opens on %r, not on its timetable" % affichage_actif(p))
    p.attendre(lambda: choisi(p) == [nom], 60, "the teachers' list opens on %s, not on %s" % (choisi(p), nom))
    p.capture(etape.replace(" ", "-"))


def parcours_dernier_onglet():
    with parcours.Parcours("dernier_onglet") as p:
        p.demarrer()
        depart = p.base_initiale["reglages"]
        if depart.get("onglet") == "PROFESSEURS":
            raise parcours.EchecParcours("the sample base opens on the teachers' tab already: %s" % depart)

        p.etape = "teacher created"
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("LISTE")
        p.creer_dans_liste(PROFESSEURS, {"ColProfNom": NOUVEAU[0], "ColProfPrenom": NOUVEAU[1]})
        p.attendre(lambda: any(e.texte.strip() == NOUVEAU[0] for e in lignes_nom(p)), 30,
                   "the new teacher %s does not show" % NOUVEAU[0])

        p.etape = "teacher chosen"
        p.ouvrir_affichage("GRILLEOWK")
        lignes = p.attendre(lambda: len(lignes_nom(p)) >= 4 and lignes_nom(p), 60, "the teachers' list shows no rows")
        cible = lignes[3]
        nom = cible.texte.strip()
        p.cliquer(cible)
        p.attendre(lambda: choisi(p) == [nom], 30, "a click on %s does not choose him" % nom)
        p.eloigner_souris()
        p.capture("enseignant-choisi")
        # Another tab visited, then back: the tab kept is the last one.
        p.ouvrir_onglet("SALLES")
        p.ouvrir_onglet("PROFESSEURS")
        p.attendre(lambda: affichage_actif(p) == "GRILLEOWK" and choisi(p) == [nom], 30,
                   "back on the teachers' tab, its timetable and %s are not shown" % nom)
        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        base = p.lire_base()
        apres = base["reglages"]
        if (apres.get("onglet"), apres.get("affichage")) != ("PROFESSEURS", "GRILLEOWK"):
            raise parcours.EchecParcours("the saved settings open on %s, not on PROFESSEURS/GRILLEOWK" % apres)
        if not any(r.get("nom") == NOUVEAU[0] for r in base["ressources"]["professeurs"]):
            raise parcours.EchecParcours("the saved teachers do not hold %s" % NOUVEAU[0])

        p.lancer_programme()
        p.connecter()
        ouvert_sur(p, "started again", nom)

        p.etape = "quit without change"
        p.ouvrir_onglet("SALLES")
        dossier = os.path.dirname(p.base)
        avant = {n: os.stat(os.path.join(dossier, n)).st_mtime_ns for n in os.listdir(dossier)}
        p.quitter(clavier=True, reponse="Non")
        if any(parcours.QUESTION_ENREGISTRER in q for q in p.questions):
            raise parcours.EchecParcours("a tab changed makes Ctrl+Q ask to save: %s" % p.questions)
        ecrits = sorted(n for n in avant if os.stat(os.path.join(dossier, n)).st_mtime_ns != avant[n])
        if ecrits:
            raise parcours.EchecParcours("quitting with nothing to save wrote %s" % ecrits)
        if (reglages(p).get("onglet"), reglages(p).get("affichage")) != ("PROFESSEURS", "GRILLEOWK"):
            raise parcours.EchecParcours("the settings read after the quit open on %s" % reglages(p))

        p.lancer_programme()
        p.connecter()
        ouvert_sur(p, "started a third time", nom)
        p.quitter(clavier=True, reponse="Non")
        p.noter("the program opens on the teachers' timetable with %s chosen" % nom)


if __name__ == "__main__":
    parcours.lancer(parcours_dernier_onglet)
