"""The automatic creation of parts, from the classes' tab's parts display
on the sample base. The first class chosen in the list, "Création
automatique de TD..." opens the dialog on the class's partition: its
partitions list and its unticked "Comptabiliser" box shown, the creation
offered at once (the class has its "Demi-groupes"); launched, the dialog
closes. "Création automatique d'options..." opens it without the list and
without the box, the creation offered too; launched, it closes. The base
saved and read back holds one TD part and one option part more, named
after the class with their counters."""

import re

import parcours
from parcours_planning_semaine_ressources import choisir

CLASSES = "TFicheListeClasse"
DIALOGUE = "TFicheCreationComposant"


def ouvrir_parties(p):
    p.ouvrir_onglet("CLASSES")
    p.attendre(lambda: "COMPOSANTE" in [c for c, _ in p.affichages()], 30, "the classes' tab offers no parts display")
    p.ouvrir_affichage("COMPOSANTE")


def bouton(fenetre, texte):
    trouves = [c for c in fenetre.controle.tous() if c.affiche and texte in c.texte.replace("&", "")
               and parcours._bouton_classe(c.classe)]
    if not trouves:
        raise parcours.EchecParcours("no button %r in %s" % (texte, fenetre.titre))
    return trouves[0]


def creer(p, commande, lancer, avec_liste):
    """The dialog opened by the parts display's button `commande`: its list
    and its box shown or not as the mode says, the creation offered;
    launched by `lancer`, it closes."""
    p.etape = commande
    p.cliquer(bouton(p.fenetre_principale(), commande))
    fenetre = p.attendre_fenetre(classe=DIALOGUE, delai=60, active=True)
    p.ecran_stable()
    fenetre = p.fenetre(classe=DIALOGUE)
    p.capture("dialogue-" + ("td" if avec_liste else "options"))
    listes = fenetre.controle.trouver(classe="TQSSkinListe")
    cases = fenetre.controle.trouver(classe="TQSSkinCheckBox")
    if bool(listes) != avec_liste or bool(cases) != avec_liste:
        raise parcours.EchecParcours("%s: %d partitions list(s) and %d box(es) shown" % (commande, len(listes),
                                                                                       len(cases)))
    if cases and cases[0].coche:
        raise parcours.EchecParcours("the not-counted box opens ticked")
    valider = bouton(fenetre, lancer)
    if not valider.actif:
        raise parcours.EchecParcours("%r is not offered" % lancer)
    p.cliquer(valider)
    p.attendre_fermeture(classe=DIALOGUE)
    p.noter("%s: launched from %r" % (commande, lancer))


def parcours_creation_parties():
    with parcours.Parcours("creation_parties") as p:
        p.demarrer()
        avant = p.base_initiale["ressources"]
        ouvrir_parties(p)
        p.ecran_stable()
        classe = choisir(p, CLASSES, "ColClasseNom", 1)
        p.capture("classe")
        creer(p, "Création automatique de TD", "Lancer la création des TD", True)
        creer(p, "Création automatique d'options", "Lancer la création des options", False)
        p.capture("parties")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        apres = p.lire_base()["ressources"]
        for genre, motif in (("parties_td", r" TD\d\d$"), ("parties_option", r" Op\d\d$")):
            nouvelles = [r["nom"] for r in apres.get(genre, []) if r["nom"] not in
                         {x["nom"] for x in avant.get(genre, [])}]
            if len(apres.get(genre, [])) != len(avant.get(genre, [])) + 1 or len(nouvelles) != 1:
                raise parcours.EchecParcours("%s: %d read back, %d before, new %s" % (
                    genre, len(apres.get(genre, [])), len(avant.get(genre, [])), nouvelles))
            if not (nouvelles[0].startswith(classe[:10]) and re.search(motif, nouvelles[0])):
                raise parcours.EchecParcours("%s: the new part is named %r (class %r)" % (genre, nouvelles[0], classe))
            p.noter("%s: %r read back" % (genre, nouvelles[0]))


if __name__ == "__main__":
    parcours.lancer(parcours_creation_parties)
