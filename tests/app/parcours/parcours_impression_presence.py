"""The teachers' presence print through its "Options" page, in both modes.
On the teachers' tab, the presence display, Fichier > Imprimer...: the
print window's "Options" page shows the colours' box (the labels over the
presence colour and the months' backgrounds, the three colours, "Revenir
aux couleurs d'origine") and the box "Que voulez-vous imprimer ?", each
control inside its box, below its caption, none over another. "Jours de
présence sur le calendrier" ticked, the page shows the week numbers' box
and "Mois imprimés" instead of the colours. "Tout", the PDF output and
"Générer" write the file typed in the file dialog: a PDF read back
outside the screen, a page for each teacher of the base, named under the
mode's title."""

import os
import re
import shutil
import subprocess

import parcours

FICHE = "TFicheImpEnseignantDomaineDePresence"
COULEUR = " Couleur "
MODE = " Que voulez-vous imprimer ? "
CALENDRIER = "Jours de présence sur le calendrier"


def boite(p, titre):
    return p.fenetre(classe=FICHE).un(classe="TQSSkinGroupBox", texte=titre, affiche=False)


def verifier_boite(p, titre, attendus):
    """The box shown with those texts among its controls, each control
    inside it below its caption line, no two overlapping."""
    b = boite(p, titre)
    if not b.affiche:
        raise parcours.EchecParcours("the options page does not show the box %r" % titre)
    controles = [c for c in b.enfants if c.affiche]
    textes = [c.texte for c in controles]
    for t in attendus:
        if t not in textes:
            raise parcours.EchecParcours("the box %r shows %s, not %r" % (titre, textes, t))
    for c in controles:
        if c.rect.y < b.rect.y + 12 or c.rect.bas > b.rect.bas or c.rect.x < b.rect.x or c.rect.droite > b.rect.droite:
            raise parcours.EchecParcours("in the box %r %s, %r %s is cut or on the caption"
                                         % (titre, b.rect, c.texte, c.rect))
    for i, a in enumerate(controles):
        for c in controles[i + 1:]:
            if a.rect.x < c.rect.droite and c.rect.x < a.rect.droite and a.rect.y < c.rect.bas and c.rect.y < a.rect.bas:
                raise parcours.EchecParcours("in the box %r, %r %s covers %r %s" % (titre, a.texte, a.rect, c.texte, c.rect))


def verifier_pages(p, pdf, pages):
    """The PDF read back against the base: each page the calendar of one
    teacher, named by his name and first name under the mode's title, and
    every teacher of the base ("Tout") on a page of his own."""
    professeurs = ["%s %s" % (r["nom"], r["prenom"]) for r in p.base_initiale["ressources"]["professeurs"] if r["nom"]]
    nommes = []
    for page in range(1, pages + 1):
        texte = subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                               stdout=subprocess.PIPE, text=True, check=True).stdout
        if CALENDRIER not in texte:
            raise parcours.EchecParcours("page %d of the PDF is not titled %r: %r" % (page, CALENDRIER, texte[:300]))
        qui = [n for n in professeurs if re.search(r"(^|\s)%s(\s|$)" % re.escape(n), texte, re.M)]
        if len(qui) != 1:
            raise parcours.EchecParcours("page %d of the PDF names the teachers %s: %r" % (page, qui, texte[:300]))
        nommes += qui
    if sorted(nommes) != sorted(professeurs):
        absents = sorted(set(professeurs) - set(nommes))
        deux_fois = sorted({n for n in nommes if nommes.count(n) > 1})
        raise parcours.EchecParcours("of the base's %d teachers the PDF's %d pages leave out %s and name twice %s"
                                     % (len(professeurs), pages, absents, deux_fois))
    p.noter("the PDF's %d pages each name one of the base's %d teachers" % (pages, len(professeurs)))


def parcours_impression_presence():
    with parcours.Parcours("impression_presence") as p:
        if not shutil.which("pdfinfo"):
            raise parcours.EchecParcours("pdfinfo is missing (scripts/setup.sh installs poppler-utils)")
        p.demarrer()
        pdf = os.path.join(p.dossier, "presence.pdf")
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("PRESENCE")

        p.etape = "print window"
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=FICHE, active=True)
        p.cliquer_page(FICHE, "Options")
        p.attendre(lambda: boite(p, COULEUR).affiche, 20, "the 'Options' tab does not show the colours")
        p.eloigner_souris()
        p.capture("options")
        verifier_boite(p, COULEUR, ["Semaines de présence", "Fonds des mois, en alternance",
                                    "Revenir aux couleurs d'origine"])
        verifier_boite(p, MODE, ["Semaines de présence", CALENDRIER])

        p.etape = "calendar mode"
        p.cliquer(boite(p, MODE).un(classe="TQSSkinRadioButton", texte=CALENDRIER))
        p.attendre(lambda: not boite(p, COULEUR).affiche, 20, "the calendar mode keeps the colours")
        p.capture("options-calendrier")
        verifier_boite(p, MODE, ["Semaines de présence", CALENDRIER])
        if not p.fenetre(classe=FICHE).trouver(classe="TQSSkinGroupBox", texte=re.compile(r"Mois imprimés")):
            raise parcours.EchecParcours("the calendar mode does not show the months to print")

        p.etape = "print"
        tout = lambda: p.fenetre(classe=FICHE).un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton")
        p.cliquer(tout())
        p.attendre(lambda: tout().coche, 20, "a click on 'Tout' does not tick it")
        p.cliquer(p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton"))
        p.attendre(lambda: p.fenetre(classe=FICHE).un(texte="PDF", classe="TQSSkinRadioButton").coche, 20,
                   "the PDF output is not ticked")
        p.cliquer(p.fenetre(classe=FICHE).un(texte=re.compile(r"^(Imprimer|Générer)$"), classe="TQSbsSkinButton"))
        p.choisir_fichier(pdf)
        p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 300, "no PDF written")
        if p.ecran().fenetre(classe=FICHE):
            p.repondre(p.fenetre(classe=FICHE), "Fermer")
        p.quitter(reponse="Non")

        p.etape = "the PDF"
        info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, text=True, check=True).stdout
        pages = re.search(r"^Pages:\s+(\d+)", info, re.M)
        if not pages or int(pages.group(1)) < 1:
            raise parcours.EchecParcours("the PDF has no page: %r" % info)
        p.noter("PDF of %s pages" % pages.group(1))
        verifier_pages(p, pdf, int(pages.group(1)))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_presence)
