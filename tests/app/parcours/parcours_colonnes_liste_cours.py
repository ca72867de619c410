"""The course list's print with the columns it offers at first, on the
sample base as it comes. On the courses' tab, the list display, a click on
its first course: Fichier > Imprimer... opens the course list print. On its "Contenu" tab,
"Organisation des colonnes" shows every column chosen at first (the
duration, the place, the subject, the teacher, the diploma and the room)
inside the printed zone: each title cell ends before the bar's end.
"Tout", the PDF output and "Générer" write the file typed in the file
dialog. Read back with pdftotext and drawn by pdftoppm, every page's heading
holds those six columns, each with its whole long or short title (the
diploma and the room ones whole, not "Diplô."), inside the page's right
margin; the room column names, on each row that has one, a room of the base
(its name, or its start cut with "." where the column is too narrow)."""

import os
import re
import shutil
import subprocess
import tempfile

import parcours
from parcours_impression_liste_enseignants import generer_pdf

FICHE = "TFicheImpCoursListe"
CADRE = "TFicheListeCours2"
# The columns chosen at first, in their order, each with its long and its
# short title as the catalogue of texts gives them.
TITRES = (("Durée", "Durée"), ("Place", "Place"), ("Matière", "Mat."), ("Enseignant", "Ens."),
          ("Diplôme", "Diplôme"), ("Salle", "Salle"))
# The right margin of the default page layout (1 cm), and a point's share
# of a millimetre.
MARGE_DROITE_MM = 10
MM_PAR_POINT = 25.4 / 72


def mots_pdf(pdf):
    """Every word of the PDF: (page, x left, x right, y top, y bottom, text),
    in points, from pdftotext's TSV."""
    sortie = subprocess.run(["pdftotext", "-tsv", pdf, "-"], stdout=subprocess.PIPE, text=True, check=True).stdout
    mots = []
    for ligne in sortie.splitlines()[1:]:
        champs = ligne.split("\t")
        if len(champs) < 12 or champs[0] != "5" or not champs[11].strip():
            continue
        page, gauche, haut, largeur, hauteur = int(champs[1]), *(float(v) for v in champs[6:10])
        mots.append((page, gauche, gauche + largeur, haut, haut + hauteur, champs[11]))
    return mots


def lignes_pdf(mots):
    """The words grouped in rows (same page, centres within half a word's
    height), each row left to right."""
    lignes = []
    for m in sorted(mots, key=lambda m: (m[0], (m[3] + m[4]) / 2, m[1])):
        centre = (m[3] + m[4]) / 2
        if lignes and lignes[-1][0] == m[0] and abs(lignes[-1][1] - centre) <= (m[4] - m[3]) / 2:
            lignes[-1][2].append(m)
        else:
            lignes.append([m[0], centre, [m]])
    return [(page, sorted(ms, key=lambda m: m[1])) for page, _, ms in lignes]


def cadres_entete(pdf, page, ligne_titres):
    """The heading's cells: (title, x left, x right) in points between the
    black frame lines of the cells (in the page drawn at 144 dpi, the pixel
    columns dark over the titles' whole height), and the page's width in
    points."""
    from PIL import Image
    with tempfile.TemporaryDirectory() as dossier:
        subprocess.run(["pdftoppm", "-r", "144", "-f", str(page), "-l", str(page), "-png", pdf,
                        os.path.join(dossier, "page")], check=True)
        image = Image.open(os.path.join(dossier, os.listdir(dossier)[0])).convert("L")
    haut = int(min(m[3] for m in ligne_titres) * 2)
    bas = int(max(m[4] for m in ligne_titres) * 2)
    traits, avant = [], False
    for x in range(image.width):
        noir = all(image.getpixel((x, y)) < 100 for y in range(haut, bas + 1))
        if noir and not avant:
            traits.append(x / 2)
        avant = noir
    cellules = []
    for gauche, droite in zip(traits, traits[1:]):
        mots = [m[5] for m in ligne_titres if gauche <= (m[1] + m[2]) / 2 < droite]
        if mots:
            cellules.append((" ".join(mots), gauche, droite))
    return cellules, image.width / 2


def meme_debut(imprime, complet):
    """The printed text is the whole text, or its start cut with "."."""
    imprime, complet = " ".join(imprime.split()), " ".join(complet.split())
    if imprime == complet:
        return True
    return imprime.endswith(".") and len(imprime) > 1 and complet.startswith(imprime[:-1].rstrip())


def arrangement(p):
    """The arrangement panel of the print window: its bar (the printed zone)
    and the title cells of its shown columns."""
    fiche = p.fenetre(classe=FICHE)
    panneau = fiche.un(classe="TQSSkinListeParametrable")
    barre = panneau.un(texte=re.compile(r"^Zone imprimée"))
    titres = [e for e in panneau.un(classe="TOWKStringList").elements_de("cellule", titre="1")
              if e.attributs.get("nom_colonne", "").startswith("ColCours")]
    return barre, titres


def parcours_colonnes_liste_cours():
    with parcours.Parcours("colonnes_liste_cours") as p:
        for outil in ("pdftotext", "pdftoppm"):
            if not shutil.which(outil):
                raise parcours.EchecParcours("%s is missing (scripts/setup.sh installs poppler-utils)" % outil)
        p.demarrer()
        pdf = os.path.join(p.dossier, "cours.pdf")
        p.ouvrir_onglet("COURS")
        p.ouvrir_affichage("LISTE")
        p.attendre(lambda: p.fenetre_principale().un(classe=CADRE).elements_de("ligne"), 60,
                   "the course list shows no row")
        p.etape = "the list"
        p.cliquer(p.cellule(p.liste_affichee(CADRE), "ColCoursMatiere", ligne_donnee="1"))

        p.etape = "print window"
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=FICHE, active=True)
        p.capture("impression")

        p.etape = "content tab"
        # The arrangement is on the print settings' "Contenu" tab, which the
        # user opens.
        p.cliquer_page(FICHE, "Contenu")
        p.attendre(lambda: p.fenetre(classe=FICHE).un(classe="TQSSkinListeParametrable").affiche, 20,
                   "the 'Contenu' tab does not show the columns' arrangement")
        p.capture("contenu")
        barre, titres = arrangement(p)
        noms = [t.attributs["nom_colonne"] for t in sorted(titres, key=lambda t: t.rect.x)]
        if len(noms) != len(TITRES):
            raise parcours.EchecParcours("the arrangement shows %d columns, not %d: %s" % (len(noms), len(TITRES),
                                                                                        noms))
        dehors = [t.attributs["nom_colonne"] for t in titres if t.rect.droite > barre.rect.droite + 1]
        if dehors:
            raise parcours.EchecParcours("columns chosen at first end past the printed zone %s: %s"
                                         % (barre.rect, dehors))
        p.noter("%d columns inside the printed zone %r %s" % (len(noms), barre.texte, barre.rect))

        p.etape = "PDF"
        fiche = p.fenetre(classe=FICHE)
        p.cliquer(fiche.un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton"))
        p.attendre(lambda: p.fenetre(classe=FICHE).un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton").coche,
                   20, "a click on 'Tout' does not tick it")
        generer_pdf(p, FICHE, pdf)
        p.quitter(reponse="Non")

        p.etape = "the PDF's columns"
        salles = {s["nom"] for s in p.base_initiale["ressources"]["salles"] if s["nom"]}
        entetes, lignes_salle, vues = {}, 0, set()
        colonne_salle = None
        for page, ligne in lignes_pdf(mots_pdf(pdf)):
            if any(m[5] == "Durée" for m in ligne):
                cellules, largeur_page = cadres_entete(pdf, page, ligne)
                textes = [c[0] for c in cellules]
                fautes = [(t, attendu) for t, attendu in zip(textes, TITRES) if t not in attendu]
                if len(textes) != len(TITRES) or fautes:
                    raise parcours.EchecParcours("page %d's heading reads %s, not the columns %s" % (
                        page, textes, [long for long, _ in TITRES]))
                droite = max(c[2] for c in cellules)
                if (largeur_page - droite) * MM_PAR_POINT < MARGE_DROITE_MM - 0.5:
                    raise parcours.EchecParcours("page %d's table ends %.1f mm from the page's edge, inside its "
                                                 "margin" % (page, (largeur_page - droite) * MM_PAR_POINT))
                entetes[page] = textes
                colonne_salle = cellules[-1][1:]
                continue
            if colonne_salle is None or page not in entetes:
                continue
            texte = " ".join(m[5] for m in ligne if colonne_salle[0] <= (m[1] + m[2]) / 2 < colonne_salle[1])
            texte = texte.lstrip("<").strip()
            if not texte:
                continue
            if not any(meme_debut(texte, s) for s in salles):
                raise parcours.EchecParcours("page %d: the room column reads %r, no room of the base" % (page, texte))
            lignes_salle += 1
            vues.add(texte)
        if not entetes:
            raise parcours.EchecParcours("no page of the PDF has the columns' heading")
        if lignes_salle == 0:
            raise parcours.EchecParcours("no row of the PDF names a room")
        p.noter("%d pages, heading %s; %d rows name %d rooms" % (len(entetes), next(iter(entetes.values())),
                                                              lignes_salle, len(vues)))


if __name__ == "__main__":
    parcours.lancer(parcours_colonnes_liste_cours)
