"""The course card as a planner uses it. A course chosen in the course list
shows the card beside the grids, not over them. Dragged by its title band,
the card follows the mouse (X moves its window by as much). Laid over the
middle of the screen, it goes under the base search dialog that the tool
bar opens (X stacks the dialog above it) and back above the main window
once the dialog is closed. Another program (xmessage) clicked: the card
leaves the screen (X unmaps it); the main window clicked again: it comes
back. Every course of the list selected (Édition > Sélectionner dans la
liste tous les cours simples et fils): the card says how many, and each of
its lists counts, whole on the screen, as many subjects, teachers, groups,
classes, TD parts, option parts and rooms as the saved base's courses
use. Nothing was changed: the base read back keeps every course's place."""

import re
import subprocess
import time

import parcours
import verifications

TOUS = "Sélectionner dans la liste tous les cours simples et fils"
# The card's lists by their heading, and what each counts in the base read back.
LISTES = [("Matières", "matieres"), ("Enseignants", "professeurs"), ("Regroupements", "groupes"),
          ("Classes", "classes"), ("TD", "parties_td"), ("Options", "parties_option"), ("Salles", "salles")]


def fiche(p):
    return p.fenetre(classe="TFicheCours")


def geometrie_x(p, xid):
    """Where X has the window: its absolute top-left corner."""
    sortie = p._x(["xwininfo", "-id", str(xid)])
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", sortie).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", sortie).group(1))
    return x, y


def niveau(p, xid):
    for i, fenetres in enumerate(p.pile_x()):
        if xid in fenetres:
            return i
    raise parcours.EchecParcours("the window 0x%x is not in X's stacking order" % xid)


def titre(p):
    return fiche(p).un(classe="TLabel", texte=re.compile(r"cours|Séances"))


def glisser_par_le_titre(p, vers):
    """The card dragged by its title band to put the title's centre at `vers`;
    answers X's move of its window."""
    f = fiche(p)
    avant = geometrie_x(p, f.xid)
    depart = titre(p).centre
    p.glisser(depart, vers)
    attendu = (avant[0] + vers[0] - depart[0], avant[1] + vers[1] - depart[1])
    p.attendre(lambda: all(abs(a - b) <= 2 for a, b in zip(geometrie_x(p, f.xid), attendu)), 20,
               "the card dragged by its title from %s to %s is at %s in X, not %s"
               % (depart, vers, geometrie_x(p, f.xid), attendu))
    return attendu


def carte_par_le_titre(p):
    p.etape = "the card beside the grids"
    liste = p.liste_affichee()
    cellule = p.cellule(liste, "ColCoursDuree", ligne_donnee="2")
    p.cliquer(cellule)
    p.attendre_fenetre(classe="TFicheCours", delai=30)
    p.eloigner_souris()
    p.capture("fiche")
    grilles = p.fenetre_principale().un(classe="TFicheAffichageGrilleZoom")
    commun = fiche(p).rect.inter(grilles.rect_visible)
    if not commun.vide():
        raise parcours.EchecParcours("the card %s covers the grids %s over %s" % (fiche(p).rect, grilles.rect_visible,
                                                                                   commun))
    p.etape = "the card dragged by its title"
    depart = titre(p).centre
    glisser_par_le_titre(p, (depart[0] - 180, depart[1] + 120))
    p.capture("fiche-deplacee")


def jamais_sur_un_dialogue(p):
    p.etape = "the card under a modal dialog"
    # Over the middle of the screen, where the dialog opens.
    glisser_par_le_titre(p, (p.largeur_ecran // 2, p.hauteur_ecran // 2 - 60))
    f = fiche(p)
    bouton = p.fenetre_principale().un(classe="TQSFlatBoutonImage", predicat=lambda c: c.bulle == "Rechercher")
    p.cliquer(bouton)
    dialogue = p.attendre_fenetre(classe="TFicheRechercherBase", delai=30, active=True)
    p.eloigner_souris()
    p.capture("recherche-base")
    if f.rect.inter(dialogue.cadre).vide():
        raise parcours.EchecParcours("the card %s does not lie where the dialog %s opens" % (f.rect, dialogue.cadre))
    if niveau(p, f.xid) > niveau(p, dialogue.xid):
        raise parcours.EchecParcours("the card lies above the modal dialog %s" % dialogue.nom_pour_message())
    p.repondre(dialogue, "Annuler")
    principale = p.fenetre_principale()
    p.attendre(lambda: niveau(p, f.xid) > niveau(p, principale.xid), 20,
               "the card does not come back above the main window once the dialog is closed")
    p.capture("apres-recherche")


def autre_programme(p):
    p.etape = "another program takes the focus"
    f = fiche(p)
    # At the screen's bottom left, away from the card (a window above all
    # the program's would take the click meant for the other program).
    autre = subprocess.Popen(["xmessage", "-name", "autreprogramme", "-geometry", "+40+%d" % (p.hauteur_ecran - 220),
                              "Un autre programme"],
                             env=p._env_x(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def fenetre_autre():
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "autreprogramme"],
                               env=p._env_x(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            ids = [int(i) for i in r.stdout.split()]
            return ids[-1] if ids else None
        xid = p.attendre(fenetre_autre, 30, "xmessage shows no window")
        sortie = p._x(["xwininfo", "-id", str(xid)])
        x, y = geometrie_x(p, xid)
        largeur = int(re.search(r"Width:\s+(\d+)", sortie).group(1))
        # Its text, above its button.
        p.cliquer((x + largeur // 2, y + 6))
        p.attendre(lambda: not p.carte_x(f.xid), 20, "the card stays on the screen while another program has the focus")
        if p.ecran().fenetre(classe="TFicheCours"):
            raise parcours.EchecParcours("the program still shows the card while another program has the focus")
        p.capture("autre-programme", verifier=True)
        p.etape = "the program back"
        principale = p.fenetre_principale()
        p.cliquer((principale.cadre.x + principale.cadre.l // 2, principale.cadre.y + 8))
        # Shown again, the card may have another X window.
        revenue = p.attendre_fenetre(classe="TFicheCours", delai=20)
        p.attendre(lambda: p.carte_x(revenue.xid), 20, "X does not map the card back with the program")
        p.capture("retour")
    finally:
        autre.terminate()
        autre.wait(10)


def tous_les_cours(p):
    p.etape = "every course selected"
    base = p.base_initiale
    p.menu("Édition", TOUS)
    attendu = "%d cours" % len(base["cours"])
    p.attendre(lambda: p.ecran().fenetre(classe="TFicheCours") and titre(p).texte.startswith(attendu), 60,
               "the card does not say %r" % attendu)
    p.eloigner_souris()
    image = p.capture("tous-les-cours")
    utilises = {cle: set() for _, cle in LISTES}
    for c in base["cours"]:
        utilises["matieres"].add(c["matiere"])
        for genre, noms in c["ressources"].items():
            if genre in utilises:
                utilises[genre].update(noms)
    f = fiche(p)
    for entete, cle in LISTES:
        liste = next((l for l in f.trouver(classe="TOWKStringList")
                      if any(t["texte"] == entete for t in l.textes)), None)
        if liste is None:
            raise parcours.EchecParcours("the card shows no list %r" % entete)
        ligne_titre = next(t for t in liste.textes if t["texte"] == entete)
        compte = [t for t in liste.textes if t["texte"].isdigit() and abs(t["rect"][1] - ligne_titre["rect"][1]) <= 3]
        if not compte or int(compte[0]["texte"]) != len(utilises[cle]):
            raise parcours.EchecParcours("the card's list %r counts %s, the courses use %d"
                                         % (entete, [t["texte"] for t in compte], len(utilises[cle])))
        rect = parcours.Rect(compte[0]["rect"])
        texte = compte[0]["texte"]
        mesure = verifications.colonnes_de_texte(image, rect, verifications.CONTRASTE_ACTIF)
        if rect.l < 5 * len(texte) or not liste.rect_visible.contient(rect) or not mesure or mesure[1] < 2 * len(texte):
            raise parcours.EchecParcours("the count %r of the card's list %r is not shown whole at %s (list %s, %s)"
                                         % (texte, entete, rect, liste.rect_visible, mesure))
    p.noter("the card of %d courses counts %s" % (len(base["cours"]), {e: len(utilises[c]) for e, c in LISTES}))


def parcours_fiche_cours():
    with parcours.Parcours("fiche_cours") as p:
        p.demarrer()
        carte_par_le_titre(p)
        jamais_sur_un_dialogue(p)
        autre_programme(p)
        tous_les_cours(p)
        p.quitter(reponse="Non")
        apres = p.lire_base()
        places = lambda base: [(c["numero"], c["place"], c.get("jour"), c.get("heure")) for c in base["cours"]]
        if places(apres) != places(p.base_initiale):
            raise parcours.EchecParcours("the courses' places changed although nothing was changed")


if __name__ == "__main__":
    parcours.lancer(parcours_fiche_cours)
