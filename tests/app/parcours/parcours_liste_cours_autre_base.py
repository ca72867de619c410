"""The course list on a base other than the sample: the sample's copy with
its user's settings removed, as a base made elsewhere or by another user
opens. On the courses' tab beside the timetable, the titles of the
subject, teacher, class and room columns lie inside the list's visible
rectangle: the width that shows them is the program's own, not a setting
the sample carries. Every course extracted (Ctrl+T), each row in view
shows its subject, teachers, classes and rooms. Then Fichier > Quitter."""

import parcours
from parcours_liste_cours import CADRE, liste_dessinee, titres, titres_dans_la_liste


def parcours_liste_cours_autre_base():
    with parcours.Parcours("liste_cours_autre_base") as p:
        p.demarrer_affichage()
        p.preparer_base()
        p.retirer_reglages()
        p.lancer_programme()
        p.connecter()

        p.ouvrir_onglet("COURS")
        p.ouvrir_affichage("GRILLEOWK")
        p.etape = "the course list's columns"
        p.attendre(lambda: p.fenetre_principale().trouver(classe=CADRE), 60, "the course list is not shown")
        liste = p.liste_affichee(CADRE)
        p.capture("liste-sans-reglages")
        p.noter("course list %s, visible %s" % (liste.rect, liste.rect_visible))
        titres_dans_la_liste(liste, titres(liste))

        p.etape = "every course extracted"
        p.touche("ctrl+t")
        p.attendre(lambda: p.fenetre_principale().un(classe=CADRE).elements_de("ligne"), 60,
                   "Ctrl+T extracts no course into the list")
        p.eloigner_souris()
        image = p.capture("liste-extraite")
        liste = p.liste_affichee(CADRE)
        en_vue = titres(liste)
        liste_dessinee(p, image, liste, en_vue)
        titres_dans_la_liste(liste, en_vue)
        p.quitter(reponse="Non")


if __name__ == "__main__":
    parcours.lancer(parcours_liste_cours_autre_base)
