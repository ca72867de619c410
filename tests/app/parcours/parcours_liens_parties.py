"""The links between parts, on the classes' tab's links display of the
sample base (students not managed one by one). Nothing chosen, the display
shows its message alone. A part chosen in the classes list (which shows
the parts under their classes while the display is current): the message
goes, the parts of its class show in their list, the pencil above it
enabled. The pencil opens the links entry: "Poser un lien ... avec toutes
les parties de la liste" ticked, the choices of the selected rows not
offered (no row selected). Validated: the sample's half-groups share their
courses, so the link is refused ("Lien impossible") and the
dialog closes. The base saved and read back: no part has a link more than
before, 1AG1 none."""

import parcours
from parcours_planning_semaine_ressources import choisir

CLASSES = "TFicheListeClasse"
CADRE = "TFicheAffichageLiens"
DIALOGUE = "TFicheSaisieLien"
MESSAGE = "Choisissez une seule partie"
TOUTES = "avec toutes les parties de la liste"
SELECTION = "avec les parties sélectionnées"


def cadre(p):
    return p.fenetre_principale().un(classe=CADRE)


def message_montre(p):
    return bool(cadre(p).trouver(texte=MESSAGE))


def bouton_valider(fenetre):
    boutons = [b for b in fenetre.controle.trouver(texte="Valider") if b.actif and parcours._bouton_classe(b.classe)]
    if not boutons:
        raise parcours.EchecParcours("the links entry offers no Valider")
    return boutons[0]


def parcours_liens_parties():
    with parcours.Parcours("liens_parties") as p:
        p.demarrer()
        ressources = p.base_initiale["ressources"]
        parties = ressources.get("parties_td", [])
        p.ouvrir_onglet("CLASSES")
        p.attendre(lambda: "LIENS" in [c for c, _ in p.affichages()], 30, "the classes' tab offers no links display")
        p.ouvrir_affichage("LIENS")
        p.ecran_stable()

        p.etape = "nothing chosen"
        p.attendre(lambda: message_montre(p), 30, "the links display shows no message without a choice")
        if cadre(p).trouver(classe="TQSSkinListe"):
            raise parcours.EchecParcours("the links display shows a list without a choice")
        p.capture("sans-choix")

        p.etape = "a part chosen"
        liste = p.liste_affichee(CLASSES)
        ligne = next((int(e.attributs["ligne_donnee"]) for e in liste.elements_de("cellule")
                      if "ligne_donnee" in e.attributs and e.attributs.get("nom_colonne") == "ColClasseCode"
                      and e.texte.strip() == "1AG1"), None)
        if ligne is None:
            raise parcours.EchecParcours("the classes list shows no part 1AG1 under its class: %s" % [
                e.texte for e in liste.elements_de("cellule") if e.attributs.get("nom_colonne") == "ColClasseCode"])
        choisir(p, CLASSES, "ColClasseCode", ligne)
        p.attendre(lambda: not message_montre(p) and cadre(p).trouver(classe="TQSSkinListe"), 30,
                   "choosing 1AG1 does not show its links")
        p.ecran_stable()
        crayons = cadre(p).trouver(classe="TQSFlatBoutonImage", predicat=lambda c: "Poser ou retirer" in c.bulle)
        if len(crayons) != 1 or not crayons[0].actif:
            raise parcours.EchecParcours("the links list's pencil: %s" % crayons)
        p.capture("partie")

        p.etape = "links entry"
        p.cliquer(crayons[0])
        p.attendre_fenetre(classe=DIALOGUE, active=True)
        p.ecran_stable()
        fenetre = p.fenetre(classe=DIALOGUE)
        radios = {}
        for r in fenetre.controle.trouver(classe="TQSSkinRadioButton"):
            radios.setdefault(r.texte.strip(), []).append(r)
        if len(radios.get(TOUTES, [])) != 2 or len(radios.get(SELECTION, [])) != 2:
            raise parcours.EchecParcours("the entry's choices: %s" % sorted(radios))
        mettre_tous, enlever_tous = sorted(radios[TOUTES], key=lambda r: r.rect.y)
        if not mettre_tous.coche or any(r.coche for r in radios[SELECTION] + [enlever_tous]):
            raise parcours.EchecParcours("the entry does not open on putting links with every row")
        if any(r.actif for r in radios[SELECTION]):
            raise parcours.EchecParcours("the selected rows' choices are offered without a selected row")
        p.capture("saisie")
        p.cliquer(bouton_valider(fenetre))
        p.attendre_message("Lien impossible")
        p.fermer_message("Fermer")
        p.attendre_fermeture(classe=DIALOGUE)
        p.capture("liens")

        p.enregistrer(clavier=True)
        p.quitter(clavier=True, reponse="Non")
        relues = {r["numero"]: r for r in p.lire_base()["ressources"]["parties_td"]}
        if set(relues) != {r["numero"] for r in parties}:
            raise parcours.EchecParcours("the parts read back are not those of the sample")
        for r in parties:
            if relues[r["numero"]].get("liees") != r.get("liees") or (r["code"] == "1AG1" and r.get("liees")):
                raise parcours.EchecParcours("%s read back linked to %s, before to %s" % (
                    r["code"], relues[r["numero"]].get("liees"), r.get("liees")))
        p.noter("%d parts read back with their links unchanged, 1AG1 without any" % len(parties))


if __name__ == "__main__":
    parcours.lancer(parcours_liens_parties)
