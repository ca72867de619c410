"""A new course placed by hand from its move frame. On the teachers'
timetable display, a course made in the creation dialog (Ctrl+N: a
subject, a teacher, a class) is not placed; its teacher chosen in the list,
his grid shows it at its best place with the move frame and the best-place
frame, and the course card shows it. A double click on the frame places
it there after "Confirmez-vous ce placement ?". The base saved and read
back: the new course is placed at the frame's day and hour; the program
started again shows its block there."""

import parcours
from parcours_creation_cours import TITRE, choisir
from parcours_deplacement import bloc_du_cours, cadre, colonnes_des_jours
from parcours_non_places import choisir_enseignant, heure_du_cadre, meilleure_place


def parcours_nouveau_cours():
    with parcours.Parcours("nouveau_cours") as p:
        p.demarrer()
        base = p.base_initiale
        avant = {c["numero"] for c in base["cours"]}
        professeurs = {r["nom"]: r for r in base["ressources"]["professeurs"] if r["nom"]}
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")

        p.etape = "creation dialog"
        p.touche("ctrl+n")
        p.attendre_fenetre(titre=TITRE, delai=60, active=True)
        matiere = choisir(p, "Matière", "Matières", [m["nom"] for m in base["matieres"] if m["nom"]])
        professeur = choisir(p, "Enseignants", "Enseignants", list(professeurs))
        classe = choisir(p, "Classes", "Classes", [r["nom"] for r in base["ressources"]["classes"] if r["nom"]])
        creer = p.attendre(lambda: next((b for b in p.fenetre(titre=TITRE).trouver(classe="TQSbsSkinButton",
                                                                                  texte="Créer") if b.actif), None),
                           30, "'Créer' stays disabled with a subject, a teacher and a class")
        p.cliquer(creer)
        p.attendre_fermeture(titre=TITRE, delai=60)
        nom = next(n for n in professeurs if professeur.startswith(n))
        p.noter("course of %s made: %s, %s" % (professeur, matiere, classe))

        p.etape = "the teacher's timetable"
        choisir_enseignant(p, nom, professeurs[nom]["prenom"])
        forme = p.attendre(lambda: cadre(p), 60, "the new course shows no move frame on its teacher's grid")
        p.attendre(lambda: meilleure_place(p), 30, "the new course's best place is not framed")
        fiche = p.attendre(lambda: p.ecran().fenetre(classe="TFicheCours"), 30, "the course card is not shown")
        if classe not in p.texte_fenetre(fiche):
            raise parcours.EchecParcours("the course card does not show the new course's class %r" % classe)
        p.capture("nouveau-cours")
        colonnes = colonnes_des_jours(p)
        jour = min(colonnes, key=lambda j: abs(colonnes[j] - forme.centre[0]))
        heure = heure_du_cadre(p, forme, base["libelles_heures"])
        p.noter("frame on day %d at place %d" % (jour, heure))

        p.etape = "double click on the frame"
        p.double_cliquer(forme)
        question = p.attendre(lambda: p._question("Oui"), 30, "no question after the double click on the frame")
        texte = p.texte_fenetre(question[0])
        p.capture("question-placement")
        if "Confirmez-vous ce placement" not in texte:
            raise parcours.EchecParcours("placing the new course asks %r" % texte)
        p.cliquer(question[1])
        nouveau = p.attendre(lambda: next((e for e in p.fenetre_principale().un(classe="TGrilleZoomAvecLabel")
                                           .elements_de("bloc") if int(e.attributs.get("cours", 0)) not in avant
                                           and abs(e.centre[0] - colonnes[jour]) < 30), None), 60,
                             "the new course's block is not on the frame's day")
        cours = int(nouveau.attributs["cours"])
        p.capture("cours-place")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = next((c for c in p.lire_base()["cours"] if c["numero"] == cours), None)
        if apres is None or apres["numero"] in avant:
            raise parcours.EchecParcours("the saved base has no new course %d" % cours)
        if not apres["place"] or apres["jour"] != jour or apres["heure"] != heure:
            raise parcours.EchecParcours("the saved new course is on day %d at place %d (placed: %s), not on day %d at %d"
                                         % (apres["jour"], apres["heure"], apres["place"], jour, heure))
        if apres["ressources"].get("classes") != [classe]:
            raise parcours.EchecParcours("the placed course is not the one made: %s" % apres)

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        choisir_enseignant(p, nom, professeurs[nom]["prenom"])
        p.attendre(lambda: bloc_du_cours(p, cours), 60, "after a restart the grid shows no block of the new course")
        colonnes = p.attendre(lambda: jour in colonnes_des_jours(p) and colonnes_des_jours(p), 60,
                              "after a restart the grid titles no column for day %d" % jour)
        if abs(bloc_du_cours(p, cours).centre[0] - colonnes[jour]) >= 30:
            raise parcours.EchecParcours("after a restart the new course's block is not on day %d" % jour)
        p.capture("apres-redemarrage")
        p.quitter(clavier=True, reponse="Non")
        p.noter("new course %d placed from its move frame on day %d at place %d" % (cours, jour, heure))


if __name__ == "__main__":
    parcours.lancer(parcours_nouveau_cours)
