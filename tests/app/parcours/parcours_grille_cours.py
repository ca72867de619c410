"""The courses tab's grid follows the chosen course after another tab. A
teacher chosen on the teachers' timetable display, the courses tab shows
beside the course list, for each course chosen in it, the timetable of
that course's teacher (not of the teacher chosen on the other tab). One of
the courses moved on that grid (two clicks, the frame dragged to another
day, a double click, "Oui"), the first teacher chosen again on his tab,
the base saved: read back, the course is on its new day. The program
started again, its teachers' list back on the first teacher, the courses
tab's grid (chosen on that tab) still shows the teacher of each course
chosen."""

import parcours
from parcours_deplacement import bloc_du_cours, cadre, choisir_cours, colonnes_des_jours, montrer_cadre
from parcours_non_places import choisir_enseignant, titre_grille


def parcours_grille_cours():
    with parcours.Parcours("grille_cours") as p:
        p.demarrer()
        base = p.base_initiale
        professeurs = {r["nom"]: r for r in base["ressources"]["professeurs"] if r["nom"]}
        places = {c["numero"]: c for c in base["cours"] if c["place"] and len(c["ressources"].get("professeurs", [])) == 1}
        p.ouvrir_onglet("COURS")
        lignes = p.fenetre_principale().un(classe="TFicheListeCours2").elements_de("ligne")
        montres = [int(e.attributs["element"]) for e in lignes if int(e.attributs.get("element", 0)) in places]

        def enseignant(cours):
            nom = places[cours]["ressources"]["professeurs"][0]
            return nom, "%s %s" % (nom, professeurs[nom]["prenom"])

        # Two courses of two teachers, and a third teacher of none of them.
        premier = montres[0] if montres else None
        second = next((c for c in montres if enseignant(c)[0] != enseignant(premier)[0]), None) if premier else None
        if second is None:
            raise parcours.EchecParcours("the course list shows no two placed courses of two teachers")
        autre = next((n for n in sorted(professeurs) if n not in (enseignant(premier)[0], enseignant(second)[0])
                      and any(places[c]["ressources"]["professeurs"] == [n] for c in places)), None)
        p.noter("courses %d (%s) and %d (%s); %s chosen on the teachers' tab"
                % (premier, enseignant(premier)[1], second, enseignant(second)[1], autre))

        def grille_suit(etape):
            for cours in (premier, second, premier):
                p.etape = "%s: course %d" % (etape, cours)
                choisir_cours(p, cours)
                nom_complet = enseignant(cours)[1]
                p.attendre(lambda: nom_complet in titre_grille(p) and bloc_du_cours(p, cours), 30,
                           "choosing course %d the courses tab's grid shows %r, not %s's timetable"
                           % (cours, titre_grille(p), nom_complet))
            p.capture(etape)

        p.etape = "a teacher on his tab"
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        choisir_enseignant(p, autre, professeurs[autre]["prenom"])
        p.capture("autre-enseignant")
        p.ouvrir_onglet("COURS")
        grille_suit("apres-un-autre-onglet")

        p.etape = "move the course on that grid"
        choisir_cours(p, second)
        p.attendre(lambda: enseignant(second)[1] in titre_grille(p), 30, "the grid does not show the second course's teacher")
        depart = places[second]
        forme = montrer_cadre(p, second)
        colonnes = colonnes_des_jours(p)
        hauteur_place = forme.rect.h // max(1, depart["duree"])
        cible = None
        for essai in sorted((j for j in colonnes if j != depart["jour"]), key=lambda j: abs(j - depart["jour"]),
                            reverse=True):
            forme = cadre(p)
            prise = (forme.centre[0], forme.rect.y + hauteur_place // 2)
            p.glisser(prise, (colonnes[essai], prise[1]))
            p.attendre(lambda: cadre(p) and abs(cadre(p).centre[0] - colonnes[essai]) < 30, 30,
                       "the move frame does not stay on the day it was dropped on")
            p.double_cliquer(cadre(p))
            question = p.attendre(lambda: p._question("Oui") or p._question("OK") or p._question("Ok"), 30,
                                  "no question after the double click on the frame")
            p.capture("question-%d" % essai)
            texte = p.texte_fenetre(question[0])
            if question[1].texte.replace("&", "") == "Oui" and "retirera d'autres cours" not in texte:
                p.cliquer(question[1])
                cible = essai
                break
            # A refusal, or a move that would take others off: the next day.
            p.cliquer(p._question("Non")[1] if p._question("Non") else question[1])
        if cible is None:
            raise parcours.EchecParcours("the course could be moved to no other day")
        p.attendre(lambda: bloc_du_cours(p, second) and abs(bloc_du_cours(p, second).centre[0] - colonnes[cible]) < 30,
                   60, "the course's block is not on the day it was moved to")

        p.etape = "the first teacher chosen again"
        p.ouvrir_onglet("PROFESSEURS")
        choisir_enseignant(p, autre, professeurs[autre]["prenom"])
        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = next(c for c in p.lire_base()["cours"] if c["numero"] == second)
        if not apres["place"] or apres["jour"] != cible or apres["heure"] != depart["heure"]:
            raise parcours.EchecParcours("the moved course is saved on day %d at place %d (placed: %s), not on day %d "
                                         "at %d" % (apres["jour"], apres["heure"], apres["place"], cible, depart["heure"]))

        p.etape = "started again"
        p.lancer_programme()
        p.connecter()
        # The teachers' list starts on the teacher it was on.
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")
        nom_autre = "%s %s" % (autre, professeurs[autre]["prenom"])
        p.attendre(lambda: nom_autre in titre_grille(p), 30,
                   "after a restart the teachers' timetable shows %r, not %s's" % (titre_grille(p), nom_autre))
        p.capture("enseignants-apres-redemarrage")
        # The program opened on the teachers' tab it was saved on: the
        # courses tab shows its first display until its grid is chosen.
        p.ouvrir_onglet("COURS")
        p.ouvrir_affichage("GRILLEOWK")
        places[second] = apres
        grille_suit("apres-redemarrage")
        p.quitter(clavier=True, reponse="Non")
        p.noter("the courses tab's grid followed courses %d and %d after %s was chosen, before and after a restart"
                % (premier, second, autre))


if __name__ == "__main__":
    parcours.lancer(parcours_grille_cours)
