"""The teachers' identity display ("Afficher la fiche de l'enseignant"), on
the sample base: the first teacher selected in the list, the frame shows
his fields, enabled, under a band that names him; a click on the
first-names field opens its entry, where new first names are typed and
Enter validates them. Another teacher selected shows his own fields; the
first one selected again shows the new first names. The base saved and read
back: the first teacher has the new first names, the second keeps his."""

import parcours
from parcours_impression_selection import demarrer_sur_professeurs, selectionner

CADRE = "TFicheAffichageInfosProfIdent"
PRENOMS = "Anne-Laure"


def champs(p):
    """The frame's text fields shown, from the top (name, maiden name, first
    names...)."""
    cadre = p.fenetre_principale().controle.un(classe=CADRE)
    return sorted(cadre.trouver(classe="TQSbsSkinPanelEdit"), key=lambda c: (c.rect.y, c.rect.x))


def attendre_fiche(p, nom, prenom):
    """Waits until the fields show that teacher, enabled; answers them."""
    def montres():
        c = champs(p)
        if len(c) >= 3 and c[0].texte.strip() == nom and c[2].texte.strip() == prenom:
            return c
        return None
    c = p.attendre(montres, 30, "the identity frame does not show %s %s" % (nom, prenom))
    if not all(f.actif for f in c):
        raise parcours.EchecParcours("the fields of %s are disabled" % nom)
    cadre = p.fenetre_principale().controle.un(classe=CADRE)
    if not cadre.trouver(texte=nom, predicat=lambda x: x.classe != "TQSbsSkinPanelEdit"):
        raise parcours.EchecParcours("no band of the identity frame names %s" % nom)
    return c


def parcours_identite_enseignant():
    with parcours.Parcours("identite_enseignant") as p:
        demarrer_sur_professeurs(p, "IDENTITE")
        professeurs = p.base_initiale["ressources"]["professeurs"]
        prenoms = {t["nom"]: t["prenom"] for t in professeurs}

        p.etape = "first teacher"
        (premier,) = selectionner(p, 1)
        premier = premier.strip()
        c = attendre_fiche(p, premier, prenoms[premier])
        p.capture("premier")

        p.etape = "first names typed"
        p.cliquer(c[2])
        p.attendre(p._editeur, 30, "no entry opens on the first names")
        p.touche("ctrl+a")
        p.taper(PRENOMS)
        p.touche("Return")
        p.attendre(lambda: p._editeur() is None, 30, "the first names' entry does not end")
        attendre_fiche(p, premier, PRENOMS)
        p.capture("prenoms")

        p.etape = "another teacher"
        (second,) = selectionner(p, 2)
        second = second.strip()
        attendre_fiche(p, second, prenoms[second])
        p.capture("second")

        p.etape = "first teacher again"
        selectionner(p, 1)
        attendre_fiche(p, premier, PRENOMS)

        p.enregistrer()
        p.quitter()

        p.etape = "the saved base"
        relus = {t["nom"]: t["prenom"] for t in p.lire_base()["ressources"]["professeurs"]}
        if relus.get(premier) != PRENOMS:
            raise parcours.EchecParcours("the saved base gives %s the first names %r" % (premier, relus.get(premier)))
        if relus.get(second) != prenoms[second]:
            raise parcours.EchecParcours("the saved base gives %s the first names %r, not %r"
                                         % (second, relus.get(second), prenoms[second]))
        p.noter("%s saved with the first names %r, %s kept %r" % (premier, PRENOMS, second, prenoms[second]))


if __name__ == "__main__":
    parcours.lancer(parcours_identite_enseignant)
