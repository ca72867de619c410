"""The print preview's zoom and pages. On the teachers' timetable display,
three teachers selected, Ctrl+I, "Aperçu": the preview window shows its
zoom and page tools, each with an area on the screen. A click on the zoom
plus raises the zoom by 20 %; a click on the next page shows page 2 (the
page field and the status bar say so); the last page button goes to the
last page; "Fermer" closes the preview and leaves the print window."""

import re

import parcours

FICHE = "TFicheImpressionEmploi"
APERCU = "TFicheApercuImpression"
OUTILS = ("BoutonZoomAjuste", "BoutonZoom100", "BoutonZoomLargeur", "BoutonZoomMoins", "EditZoom",
          "BoutonZoomPlus", "BoutonPremierePage", "BoutonPagePrec", "EditPage", "BoutonPageSuiv",
          "BoutonDernierePage")


PAGES = ("BoutonPremierePage", "BoutonPagePrec", "BoutonPageSuiv", "BoutonDernierePage")


def boutons_pages(p, attendus, quand):
    """The page buttons enabled as `attendus` says (first, previous, next,
    last)."""
    def lus():
        f = p.fenetre(classe=APERCU)
        return tuple(f.un(nom=nom).actif for nom in PAGES)
    p.attendre(lambda: lus() == attendus, 20, "%s the page buttons are not enabled as %r" % (quand, attendus))


def zoom(p):
    texte = p.fenetre(classe=APERCU).un(nom="EditZoom").texte
    m = re.match(r"^\s*(\d+)\s*%$", texte)
    if not m:
        raise parcours.EchecParcours("the zoom field reads %r" % texte)
    return int(m.group(1))


def page(p):
    """The page number the page field shows ("Page 2" gives "2")."""
    texte = p.fenetre(classe=APERCU).un(nom="EditPage").texte
    m = re.search(r"(\d+)\s*$", texte)
    return m.group(1) if m else texte


def parcours_apercu():
    with parcours.Parcours("apercu") as p:
        p.demarrer()
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("GRILLEOWK")

        p.etape = "three teachers"
        liste = p.liste_affichee()
        p.cliquer(p.cellule(liste, "ColProfNom", ligne_donnee="1"))
        p.xdotool("keydown", "shift")
        try:
            p.cliquer(p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="3"))
        finally:
            p.xdotool("keyup", "shift")
        p.attendre(lambda: len([e for e in p.liste_affichee().elements_de("cellule")
                                if e.selectionne and e.attributs.get("nom_colonne") == "ColProfNom"]) == 3, 20,
                   "three teachers are not selected")

        p.etape = "print window"
        p.touche("ctrl+i")
        p.attendre_fenetre(classe=FICHE, active=True)
        p.cliquer(p.fenetre(classe=FICHE).un(texte="Aperçu", classe="TQSbsSkinButton"))

        p.etape = "preview"
        p.attendre_fenetre(classe=APERCU, delai=300, active=True)
        p.attendre(lambda: page(p) == "1", 120, "the preview does not show page 1")
        p.capture("apercu")
        f = p.fenetre(classe=APERCU)
        for nom in OUTILS:
            outil = f.un(nom=nom)
            if outil.rect.vide() or not f.cadre.contient(outil.rect):
                raise parcours.EchecParcours("the preview's %s has no place on the screen: %s" % (nom, outil.rect))
        statut = p.textes_fenetre(f)
        nombre = re.search(r"\b1 sur (\d+)", statut)
        if not nombre or int(nombre.group(1)) < 3:
            raise parcours.EchecParcours("the preview's status does not count three pages or more: %r" % statut)
        pages = int(nombre.group(1))
        boutons_pages(p, (False, False, True, True), "on page 1")

        p.etape = "zoom"
        avant = zoom(p)
        p.cliquer(p.fenetre(classe=APERCU).un(nom="BoutonZoomPlus"))
        p.attendre(lambda: zoom(p) == min(avant + 20, 240), 20, "the zoom plus does not raise %d %%" % avant)
        p.capture("zoom")

        p.etape = "pages"
        p.cliquer(p.fenetre(classe=APERCU).un(nom="BoutonPageSuiv"))
        p.attendre(lambda: page(p) == "2", 20, "the next page button does not show page 2")
        if "2 sur %d" % pages not in p.textes_fenetre(p.fenetre(classe=APERCU)):
            raise parcours.EchecParcours("the status does not say page 2 of %d" % pages)
        p.capture("page-2")
        p.cliquer(p.fenetre(classe=APERCU).un(nom="BoutonDernierePage"))
        p.attendre(lambda: page(p) == str(pages), 20, "the last page button does not show page %d" % pages)
        p.capture("derniere-page")
        boutons_pages(p, (True, True, False, False), "on the last page")

        p.etape = "close"
        p.repondre(p.fenetre(classe=APERCU), "Fermer")
        p.attendre_fermeture(classe=APERCU)
        if not p.ecran().fenetre(classe=FICHE):
            raise parcours.EchecParcours("closing the preview closed the print window")
        p.cliquer(p.fenetre(classe=FICHE).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(classe=FICHE)
        p.quitter(reponse="Non")
        p.noter("preview of %d pages: zoom %d %% then %d %%, pages 1, 2 and %d" % (pages, avant, avant + 20, pages))


if __name__ == "__main__":
    parcours.lancer(parcours_apercu)
