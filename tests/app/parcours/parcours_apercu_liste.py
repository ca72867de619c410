"""The list print window's preview, then a PDF. On the teachers' list, the
first teacher selected, Fichier > Imprimer...: the PDF target hides
"Aperçu", the printer target shows it again. "Aperçu" opens the list
preview at page 1: the first and previous page buttons are disabled, the
next and last ones enabled only with more pages (the last page button then
disables them and enables the first); "100", then the zoom plus clicked
until it is disabled, leave the zoom at 240 % with the zoom minus enabled.
"Fermer" closes the preview; the print window's PDF output writes the file
typed in the file dialog.
Outside the screen: the PDF is written and names the teacher, and the base's
files are those the program opened, byte for byte."""

import os
import re
import subprocess

import parcours

LISTE = "TFicheImpEnseignantListe"
APERCU = "TQRStandardPreview"


def radio(p, texte):
    return p.fenetre(classe=LISTE).un(texte=re.compile(r"^%s$" % texte), classe="TQSSkinRadioButton")


def choisir_cible(p, texte):
    p.cliquer(radio(p, texte))
    p.attendre(lambda: radio(p, texte).coche, 20, "the %s target is not ticked" % texte)


def bouton_apercu(p, texte):
    return p.fenetre(classe=APERCU).un(texte=re.compile(r"^%s$" % re.escape(texte)),
                                       predicat=lambda c: parcours._bouton_classe(c.classe))


def etats(p, *textes):
    return tuple(bouton_apercu(p, t).actif for t in textes)


def page_et_nombre(p):
    m = re.search(r"Page (\d+) sur (\d+)", p.textes_fenetre(p.fenetre(classe=APERCU)))
    return (int(m.group(1)), int(m.group(2))) if m else (0, 0)


def parcours_apercu_liste():
    with parcours.Parcours("apercu_liste") as p:
        p.demarrer()
        avant = p.fichiers_base()
        p.ouvrir_onglet("PROFESSEURS")
        cellule = p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1")
        nom = cellule.texte.strip()
        p.cliquer(cellule)
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=LISTE, active=True)
        p.capture("liste")

        p.etape = "targets"
        montre = lambda: p.fenetre(classe=LISTE).trouver(texte="Aperçu", classe="TQSbsSkinButton")
        choisir_cible(p, "PDF")
        p.attendre(lambda: not montre(), 20, "the PDF target keeps the preview button")
        choisir_cible(p, "Imprimante")
        p.attendre(lambda: montre(), 20, "the printer target does not show the preview button")

        p.etape = "preview"
        p.cliquer(p.fenetre(classe=LISTE).un(texte="Aperçu", classe="TQSbsSkinButton"))
        p.attendre_fenetre(classe=APERCU, delai=120, active=True)
        p.attendre(lambda: page_et_nombre(p)[0] == 1 and bouton_apercu(p, "Imprimer").actif, 120,
                   "the preview does not show page 1 ready to print")
        p.capture("apercu")
        _, pages = page_et_nombre(p)
        if etats(p, "|<", "<") != (False, False):
            raise parcours.EchecParcours("on page 1 the first and previous page buttons are enabled")
        if etats(p, ">", ">|") != (pages > 1, pages > 1):
            raise parcours.EchecParcours("on page 1 of %d the next and last buttons read %s"
                                         % (pages, etats(p, ">", ">|")))
        if pages > 1:
            p.cliquer(bouton_apercu(p, ">|"))
            p.attendre(lambda: page_et_nombre(p)[0] == pages, 20, "the last page button does not go to the last")
            p.attendre(lambda: etats(p, "|<", "<", ">", ">|") == (True, True, False, False), 20,
                       "on the last page the buttons read %s" % (etats(p, "|<", "<", ">", ">|"),))
            p.capture("derniere-page")

        p.etape = "zoom"
        p.cliquer(bouton_apercu(p, "100"))
        p.attendre(lambda: "100%" in p.textes_fenetre(p.fenetre(classe=APERCU)), 20,
                   "the 100 button does not zoom to 100 %")
        for _ in range(12):
            if not bouton_apercu(p, "+").actif:
                break
            avant_zoom = p.textes_fenetre(p.fenetre(classe=APERCU))
            p.cliquer(bouton_apercu(p, "+"))
            p.attendre(lambda: p.textes_fenetre(p.fenetre(classe=APERCU)) != avant_zoom, 20,
                       "the zoom plus changes nothing")
        if bouton_apercu(p, "+").actif or "240%" not in p.textes_fenetre(p.fenetre(classe=APERCU)):
            raise parcours.EchecParcours("the zoom plus stays enabled or the zoom is not 240 %%: %r"
                                         % p.textes_fenetre(p.fenetre(classe=APERCU)))
        if not bouton_apercu(p, "-").actif:
            raise parcours.EchecParcours("at 240 % the zoom minus is disabled")
        p.capture("zoom")
        p.cliquer(bouton_apercu(p, "Fermer"))
        p.attendre_fermeture(classe=APERCU)

        p.etape = "PDF"
        choisir_cible(p, "PDF")
        pdf = os.path.join(p.dossier, "liste.pdf")
        p.cliquer(p.fenetre(classe=LISTE).un(texte="Générer", classe="TQSbsSkinButton"))
        p.choisir_fichier(pdf)
        p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 120, "no PDF written")
        if p.ecran().fenetre(classe=LISTE):
            p.cliquer(p.fenetre(classe=LISTE).un(texte="Fermer", classe="TQSbsSkinButton"))
            p.attendre_fermeture(classe=LISTE)
        p.capture("apres")

        texte = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                               check=True).stdout
        if nom and nom.split()[0] not in texte:
            raise parcours.EchecParcours("the PDF does not name %r: %r" % (nom, texte[:400]))
        p.quitter(reponse="Non")
        apres = p.fichiers_base()
        changes = sorted(n for n in set(avant) | set(apres) if avant.get(n) != apres.get(n))
        if changes:
            raise parcours.EchecParcours("the base's files changed with nothing edited: %s" % changes)
        p.noter("PDF of %d bytes naming %s; the base unchanged" % (os.path.getsize(pdf), nom))


if __name__ == "__main__":
    parcours.lancer(parcours_apercu_liste)
