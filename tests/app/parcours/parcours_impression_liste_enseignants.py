"""The teachers' list printed at its first settings, read back whole. On the
teachers' list, Fichier > Imprimer...: the list print window's column
arrangement shows each printed column's title whole in its heading (its
long title, or its short one where the long one does not fit: nothing
drawn cut). The PDF output and "Générer" write the file typed in the file
dialog. Read back with pdftotext: the page heading names the columns, and
every teacher of the base is printed on a row of his own with his code and
his name whole, none shortened with "." to a column."""

import os
import shutil
import subprocess

import parcours

FICHE = "TFicheImpEnseignantListe"


def titres_arrangement(p):
    """The headings of the column arrangement's list: (column's key, text
    drawn), each checked whole inside its cell."""
    liste = p.fenetre(classe=FICHE).un(classe="TQSSkinListeParametrable").un(classe="TOWKStringList")
    titres = []
    for e in liste.elements_de("cellule", titre="1"):
        dedans = [t for t in liste.textes if e.rect.contient(parcours.Rect(t["rect"]), 1)]
        coupes = [t["texte"] for t in liste.textes
                  if not parcours.Rect(t["rect"]).inter(e.rect).vide() and (t.get("coupe")
                                                                             or not e.rect.contient(
                                                                                 parcours.Rect(t["rect"]), 1))]
        if not dedans or coupes:
            raise parcours.EchecParcours("the arrangement's heading of %s draws %r cut in %s (%s)"
                                         % (e.attributs.get("nom_colonne"), e.texte, e.rect, coupes))
        titres.append((e.attributs.get("nom_colonne"), e.texte))
    return titres


def generer_pdf(p, fiche, pdf, nom_capture=None):
    """The list print window's PDF output ticked, "Générer" and the file
    dialog; waits for the file, then closes the window."""
    p.cliquer(p.fenetre(classe=fiche).un(texte="PDF", classe="TQSSkinRadioButton"))
    p.attendre(lambda: p.fenetre(classe=fiche).un(texte="PDF", classe="TQSSkinRadioButton").coche, 20,
               "the PDF output is not ticked")
    if nom_capture:
        p.capture(nom_capture)
    p.cliquer(p.fenetre(classe=fiche).un(texte="Générer", classe="TQSbsSkinButton"))
    p.choisir_fichier(pdf)
    p.attendre(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0, 300, "no PDF written")
    if p.ecran().fenetre(classe=fiche):
        p.cliquer(p.fenetre(classe=fiche).un(texte="Fermer", classe="TQSbsSkinButton"))
        p.attendre_fermeture(classe=fiche)


def lignes_pdf(pdf):
    """The PDF's lines as pdftotext lays them out, blanks squeezed."""
    texte = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, text=True, check=True).stdout
    return [" ".join(l.split()) for l in texte.splitlines() if l.strip()]


def parcours_impression_liste_enseignants():
    with parcours.Parcours("impression_liste_enseignants") as p:
        if not shutil.which("pdftotext"):
            raise parcours.EchecParcours("pdftotext is missing (scripts/setup.sh installs poppler-utils)")
        p.demarrer()
        professeurs = [r for r in p.base_initiale["ressources"]["professeurs"] if r["nom"] and r["code"]]
        p.ouvrir_onglet("PROFESSEURS")
        p.ouvrir_affichage("LISTE")
        p.attendre(lambda: p.cellule(p.liste_affichee(), "ColProfNom", ligne_donnee="1").texte, 30,
                   "the teachers' list shows no teacher")

        p.etape = "print window"
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=FICHE, active=True)
        p.eloigner_souris()
        p.capture("impression")
        titres = titres_arrangement(p)
        cles = [c for c, _ in titres]
        for cle in ("ColProfCode", "ColProfNom"):
            if cle not in cles:
                raise parcours.EchecParcours("the first print has no column %s: %s" % (cle, titres))
        p.noter("the arrangement's headings: %s" % [t for _, t in titres])

        p.etape = "PDF"
        pdf = os.path.join(p.dossier, "enseignants.pdf")
        generer_pdf(p, FICHE, pdf)
        p.quitter(reponse="Non")

        p.etape = "the PDF's rows"
        lignes = lignes_pdf(pdf)
        entete = next((l for l in lignes if "Code" in l.split() and "Nom" in l.split()), None)
        if entete is None:
            raise parcours.EchecParcours("no page heading names the code and name columns: %s" % lignes[:6])
        fautes = []
        for r in professeurs:
            # His row: his code, then his name, each a whole word.
            rangees = [l for l in lignes if r["code"] in l.split() and r["nom"] in l.split()]
            if len(rangees) != 1:
                coupees = [l for l in lignes if any(m.endswith(".") and r["code"].startswith(m[:-1]) and len(m) > 2
                                                    for m in l.split())]
                fautes.append("%s %s: %d rows (%s)" % (r["code"], r["nom"], len(rangees), coupees[:1]))
        if fautes:
            raise parcours.EchecParcours("%d of %d teachers are not printed whole: %s" % (
                len(fautes), len(professeurs), "; ".join(fautes[:5])))
        p.noter("%d teachers printed whole under %r" % (len(professeurs), entete))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_liste_enseignants)
