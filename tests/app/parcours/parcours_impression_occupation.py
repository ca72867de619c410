"""The occupation print window used whole on the smaller screen (1024 x
768), then printed to PDF. On the teachers' availability grid, one teacher
selected by a click, Ctrl+I: the occupation print window opens whole on
the screen with "Imprimante" ticked, the printer's name, copies, paper
format and set-up button inside the output group. Each tab shown in turn
and, where it scrolls, scrolled down to its last control: every control
stands inside its box (the clipping check of verifications.py). Then
"Sélection (1)" ticked, the PDF output, the print button and the file
dialog, the window opened again. The PDF read back (pdftotext): it names
that teacher and no other, under the establishment's name."""

import os

import parcours
from parcours_impression_selection import (ETABLISSEMENT, demarrer_sur_professeurs, imprimer_pdf, noms_dans,
                                           pages_pdf, selectionner, texte_pdf)

FICHE = "TFicheImpressionOccupation"
ECRAN = (1024, 768)


def onglets(p, fiche):
    return [e.texte for e in p.fenetre(classe=fiche).un(classe="TQSbsSkinPageControl").elements_de("onglet")]


def defiler_jusqu_au_bout(p, fiche, defilant):
    """The wheel over a tab's scrolled content until the bottom of its
    last control is in view."""
    def derniers():
        boite = p.fenetre(classe=fiche).un(nom=defilant)
        enfants = [e for e in boite.enfants if e.affiche]
        bas = max(enfants, key=lambda e: e.rect.bas)
        return boite, bas
    for _ in range(30):
        boite, bas = derniers()
        if bas.rect.bas <= boite.rect_visible.bas + 2:
            return bas
        avant = bas.rect.y
        # Over its scroll bar, at its right edge (its content may hold lists
        # that take the wheel for themselves).
        p.deplacer((boite.rect.droite - 8, boite.rect.y + boite.rect.h // 2))
        p.xdotool("click", "5")
        p.attendre(lambda: derniers()[1].rect.y != avant, 10,
                   "the wheel does not scroll %s (its last control at %s)" % (defilant, bas.rect))
    raise parcours.EchecParcours("%s does not bring its last control into view" % defilant)


def visiter_onglets(p, fiche, prefixe):
    """Each tab of the print window clicked and checked; a scrolled one
    scrolled to its end and checked again. Answers the tabs' captions."""
    titres = onglets(p, fiche)
    for titre in titres:
        p.etape = "%s tab %s" % (prefixe, titre)
        p.cliquer_page(fiche, titre)
        p.attendre(lambda: any(c.affiche for c in p.fenetre(classe=fiche).trouver(classe="TQSbsSkinTabSheet",
                                                                               texte=titre)), 20,
                   "the tab %r does not show" % titre)
        p.eloigner_souris()
        p.capture("%s-%s" % (prefixe, titre), reverifier=True)
        page = next(c for c in p.fenetre(classe=fiche).trouver(classe="TQSbsSkinTabSheet") if c.texte == titre)
        for boite in page.trouver(classe="TQSbsSkinScrollBox"):
            if boite.j.get("defile"):
                bas = defiler_jusqu_au_bout(p, fiche, boite.nom)
                p.eloigner_souris()
                p.capture("%s-%s-bas" % (prefixe, titre), reverifier=True)
                p.noter("tab %r scrolled to its last control %s" % (titre, bas.nom or bas.classe))
    return titres


def sortie_imprimante(p, fiche):
    """The output group at opening: the printer ticked, its panel's name,
    copies, paper format and set-up button shown inside the group."""
    f = p.fenetre(classe=fiche)
    if not f.un(texte="Imprimante", classe="TQSSkinRadioButton").coche:
        coches = [c.texte for c in f.trouver(classe="TQSSkinRadioButton") if c.coche]
        raise parcours.EchecParcours("the window opens without 'Imprimante' ticked (ticked: %s)" % coches)
    groupe = f.un(nom="GroupBoxCible")
    zone = parcours.Rect(groupe.j["client"]) if "client" in groupe.j else groupe.rect
    format_ = groupe.un(classe="TQSbsSkinComboBox")
    reglage = groupe.un(classe="TQSFlatBoutonImage")
    for c in (format_, reglage):
        if not zone.contient(c.rect, 2):
            raise parcours.EchecParcours("%s %s lies outside the output group %s" % (c.classe, c.rect, zone))
    p.noter("output: printer ticked, paper %r, set-up button at %s" % (format_.texte, reglage.rect))


def ouvrir_et_visiter(p, affichage, fiche, prefixe, verifier=None):
    """The program started on the teachers' tab on that display, the first
    teacher selected, Ctrl+I: the print window checked at opening (the
    printer's output, then what `verifier` checks), each of its tabs
    shown, then closed. Answers the teachers' names and the one chosen."""
    professeurs = demarrer_sur_professeurs(p, affichage)
    p.etape = "one teacher"
    un = selectionner(p, 1)
    p.capture("un")
    p.etape = "print window"
    p.touche("ctrl+i")
    p.attendre_fenetre(classe=fiche, active=True)
    p.eloigner_souris()
    p.capture("impression")
    sortie_imprimante(p, fiche)
    if verifier:
        verifier()
    p.noter("tabs %s" % visiter_onglets(p, fiche, prefixe))
    p.cliquer(p.fenetre(classe=fiche).un(texte="Fermer", classe="TQSbsSkinButton"))
    p.attendre_fermeture(classe=fiche)
    return professeurs, un


def verifier_pdf(pdf, professeurs, un):
    pages = pages_pdf(pdf)
    if pages < 1:
        raise parcours.EchecParcours("the PDF has no page")
    texte = texte_pdf(pdf)
    noms = noms_dans(texte, professeurs)
    if noms != sorted(set(un)):
        raise parcours.EchecParcours("the PDF of %s names %s" % (un, noms))
    if ETABLISSEMENT not in texte:
        raise parcours.EchecParcours("the pages do not name the establishment %r" % ETABLISSEMENT)
    return pages


def parcours_impression_occupation():
    with parcours.Parcours("impression_occupation", ecran=ECRAN) as p:
        professeurs, un = ouvrir_et_visiter(p, "GRILLEINDISPO", FICHE, "occupation")
        pdf = os.path.join(p.dossier, "occupation.pdf")
        imprimer_pdf(p, FICHE, 1, pdf, "occupation-pdf")
        p.quitter(reponse="Non")

        p.etape = "the PDF"
        pages = verifier_pdf(pdf, professeurs, un)
        p.noter("the occupation of %s on %d page(s)" % (un, pages))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_occupation)
