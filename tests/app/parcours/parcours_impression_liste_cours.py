"""The course list printed to PDF, read back row by row. On the courses'
tab, the list display, a click on its first course:
Fichier > Imprimer... opens the course
list print. Its "Contenu" page shows whole (every control inside its box,
the column chooser under the options): the room, the last of the printed
columns, clicked (the list scrolled to it) and moved to the available
ones with "<<" (the small rooms' sign disabled), then clicked there and
moved back with ">>" (the sign enabled again); the detail by session
ticked unticks the detail by period, and is unticked again. "Tout", the
PDF output and "Générer" write the file typed in the file dialog; the
window opened again, the chooser's "Tout" prints every column and its
"Aucun" only the mandatory ones. Read back with pdftotext (words and their
places), every course block's first row names in the subject column its
own course's subject whole (the base read back, the user's naming: code,
" - " and name, as far as the row's subject holds it: 30 characters):
the row's day and start and end hours, whole, teacher, class and room
belong to a course of that subject, and the subjects printed are,
counted, those of the placed courses of the base. The blocks follow the
print's own sort (by place first: day, then start hour), not the
screen's."""

import collections
import os
import re
import shutil
import subprocess
import tempfile

import parcours
from parcours_impression_liste_enseignants import generer_pdf

FICHE = "TFicheImpCoursListe"
CADRE = "TFicheListeCours2"
# The column titles of the default print, as the page heading writes them.
TITRE_MATIERE = "Matière"
# The days of the week, as the place column names them (the base's day 0 is
# Monday).
JOURS = ("lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche")


def mots_pdf(pdf):
    """Every word of the PDF: (page, x left, x right, y top, y bottom, text),
    from pdftotext's TSV."""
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


def colonnes(pdf, page, ligne_titres):
    """The heading's columns: (title, x left, x right) in points, the edges
    being the black frame lines of the heading's cells: in the page drawn at
    144 dpi, the pixel columns dark over the whole height of the titles'
    words (no letter covers it, from the accents to below the descents)."""
    from PIL import Image
    with tempfile.TemporaryDirectory() as dossier:
        subprocess.run(["pdftoppm", "-r", "144", "-f", str(page), "-l", str(page), "-png", pdf,
                        os.path.join(dossier, "page")], check=True)
        image = Image.open(os.path.join(dossier, os.listdir(dossier)[0])).convert("L")
    haut = int(min(m[3] for m in ligne_titres) * 2) + 1
    bas = int(max(m[4] for m in ligne_titres) * 2) - 1
    traits, avant = [], False
    for x in range(image.width):
        noir = all(image.getpixel((x, y)) < 100 for y in range(haut, bas + 1))
        if noir and not avant:
            traits.append(x / 2)
        avant = noir
    titres = []
    for gauche, droite in zip(traits, traits[1:]):
        mots = [m[5] for m in ligne_titres if gauche <= (m[1] + m[2]) / 2 < droite]
        if mots:
            titres.append((" ".join(mots), gauche, droite))
    return titres


def texte_colonne(ligne, gauche, droite):
    """The words of the row whose centre lies between the two edges."""
    return " ".join(m[5] for m in ligne if gauche <= (m[1] + m[2]) / 2 < droite)


# The characters a course row holds of its subject.
LONGUEUR_MATIERE = 30


def meme_texte(imprime, complet):
    """The printed text is the whole text, or its start cut with "."."""
    imprime, complet = " ".join(imprime.split()), " ".join(complet.split())
    if imprime == complet:
        return True
    return imprime.endswith(".") and len(imprime) > 1 and complet.startswith(imprime[:-1].rstrip())


def matiere_entiere(imprime, complet):
    """The printed subject is the whole one, as far as the row holds it."""
    imprime, complet = " ".join(imprime.split()), " ".join(complet.split())
    return imprime in (complet, complet[:LONGUEUR_MATIERE].rstrip())


def nom_matiere(matieres, cours):
    m = matieres.get(cours["matiere"])
    if not m or not m["nom"]:
        return ""
    return (m["code"] + " - " + m["nom"]) if m["code"] else m["nom"]


# --- the "Contenu" page's column chooser --------------------------------------------------------

def listes_choix(p):
    """The chooser's two lists: the available columns, the printed ones."""
    listes = p.fenetre(classe=FICHE).un(classe="TQSSkinTransfert").trouver(classe="TOWKStringList")
    return sorted(listes, key=lambda l: l.rect.x)


def rangees(liste, colonne):
    """The data rows of a chooser list shown whole: {long title: cell}."""
    return {e.texte: e for e in liste.elements_de("cellule", nom_colonne=colonne)
            if "ligne_donnee" in e.attributs and liste.rect_visible.contient(e.rect)}


def colonnes_imprimees(p):
    return set(rangees(listes_choix(p)[1], "4"))


def deplacer_colonne(p, titre, vers_imprimees):
    """The column of that long title clicked in one list of the chooser
    (scrolled to it with the wheel if need be), then ">>" or "<<"; waits
    until the other list shows it."""
    de, colonne, bouton = (0, "2", ">>") if vers_imprimees else (1, "4", "<<")
    for _ in range(20):
        liste = listes_choix(p)[de]
        cellule = rangees(liste, colonne).get(titre)
        if cellule:
            break
        vus = sorted(rangees(liste, colonne))
        p.deplacer(liste)
        p.xdotool("click", "5")
        p.attendre(lambda: sorted(rangees(listes_choix(p)[de], colonne)) != vus, 10,
                   "the wheel does not scroll the chooser's list (%s) to %r" % (vus, titre))
    else:
        raise parcours.EchecParcours("the chooser's list never shows %r" % titre)
    p.cliquer(cellule)
    p.attendre(lambda: p.fenetre(classe=FICHE).un(texte=bouton, classe="TQSbsSkinButton").actif, 20,
               "a click on %r does not enable %r" % (titre, bouton))
    p.cliquer(p.fenetre(classe=FICHE).un(texte=bouton, classe="TQSbsSkinButton"))
    p.attendre(lambda: (titre in colonnes_imprimees(p)) == vers_imprimees and
               not any(e.texte == titre for e in listes_choix(p)[de].elements_de("cellule", nom_colonne=colonne)),
               20, "%r does not move %r over" % (bouton, titre))


def page_contenu(p):
    """The "Contenu" page checked; the room, the chooser's last printed
    row, moved to the available columns and back."""
    p.etape = "the Contenu page"
    p.cliquer_page(FICHE, "Contenu")
    p.attendre(lambda: p.fenetre(classe=FICHE).trouver(classe="TQSSkinTransfert"), 20,
               "the 'Contenu' page shows no column chooser")
    p.eloigner_souris()
    p.capture("contenu", reverifier=True)
    signe = lambda: case(p, "Signaler les salles trop petites")
    if not signe().actif:
        raise parcours.EchecParcours("the small rooms' sign is disabled with the room printed")
    deplacer_colonne(p, "Salle", False)
    p.attendre(lambda: not signe().actif, 20, "the small rooms' sign stays enabled without the room")
    p.capture("sans-salle")
    deplacer_colonne(p, "Salle", True)
    p.attendre(lambda: signe().actif, 20, "the small rooms' sign stays disabled with the room back")
    p.eloigner_souris()
    p.capture("avec-salle", reverifier=True)
    p.noter("the room out of the printed columns and back: %s" % sorted(colonnes_imprimees(p)))
    details(p)


def case(p, texte):
    return p.fenetre(classe=FICHE).un(texte=texte, classe="TQSSkinCheckBox")


def details(p):
    """The two details exclude each other: by session ticked unticks by
    period; unticked again, neither is (the print then has no detail rows)."""
    periode = lambda: case(p, "Une ligne par période du cours")
    seance = lambda: case(p, "Une ligne par séance du cours")
    if periode().coche or seance().coche:
        raise parcours.EchecParcours("a detail is ticked at first")
    p.cliquer(periode())
    p.attendre(lambda: periode().coche, 20, "the detail by period does not tick")
    p.cliquer(seance())
    p.attendre(lambda: seance().coche and not periode().coche, 20,
               "the detail by session does not untick the detail by period")
    p.capture("details")
    p.cliquer(seance())
    p.attendre(lambda: not seance().coche and not periode().coche, 20, "the detail by session does not untick")


def tout_et_aucun(p):
    """The print window opened again on its "Contenu" page: "Tout" prints
    every column (none left available), "Aucun" only the mandatory ones."""
    p.etape = "Tout and Aucun"
    p.menu("Fichier", "Imprimer...")
    p.attendre_fenetre(classe=FICHE, active=True)
    p.cliquer_page(FICHE, "Contenu")
    p.attendre(lambda: p.fenetre(classe=FICHE).trouver(classe="TQSSkinTransfert"), 20,
               "the 'Contenu' page shows no column chooser")
    p.cliquer(p.fenetre(classe=FICHE).un(texte="Tout", classe="TQSbsSkinButton"))
    p.attendre(lambda: not rangees(listes_choix(p)[0], "2"), 20, "'Tout' leaves columns available")
    p.capture("tout")
    p.cliquer(p.fenetre(classe=FICHE).un(texte="Aucun", classe="TQSbsSkinButton"))
    p.attendre(lambda: colonnes_imprimees(p) == {"Durée", "Matière", "Enseignant"}, 20,
               "'Aucun' leaves more than the mandatory columns printed: %s" % sorted(colonnes_imprimees(p)))
    p.capture("aucun")
    p.cliquer(p.fenetre(classe=FICHE).un(texte="Fermer", classe="TQSbsSkinButton"))
    p.attendre_fermeture(classe=FICHE)


def parcours_impression_liste_cours():
    with parcours.Parcours("impression_liste_cours") as p:
        for outil in ("pdftotext", "pdftoppm"):
            if not shutil.which(outil):
                raise parcours.EchecParcours("%s is missing (scripts/setup.sh installs poppler-utils)" % outil)
        p.demarrer()
        pdf = os.path.join(p.dossier, "cours.pdf")
        p.ouvrir_onglet("COURS")
        p.ouvrir_affichage("LISTE")
        p.attendre(lambda: p.fenetre_principale().trouver(classe=CADRE), 60, "the course list is not shown")
        p.attendre(lambda: p.fenetre_principale().un(classe=CADRE).elements_de("ligne"), 60,
                   "the course list shows no row")

        # The list made current by a click on its first course: the print
        # command then prints it.
        p.etape = "the list"
        p.cliquer(p.cellule(p.liste_affichee(CADRE), "ColCoursMatiere", ligne_donnee="1"))

        p.etape = "print window"
        p.menu("Fichier", "Imprimer...")
        p.attendre_fenetre(classe=FICHE, active=True)
        p.capture("impression")
        page_contenu(p)
        tout = p.fenetre(classe=FICHE).un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton")
        p.cliquer(tout)
        p.attendre(lambda: p.fenetre(classe=FICHE).un(texte=re.compile(r"^Tout"), classe="TQSSkinRadioButton").coche,
                   20, "a click on 'Tout' does not tick it")
        generer_pdf(p, FICHE, pdf, "pdf")
        tout_et_aucun(p)
        p.quitter(reponse="Non")

        p.etape = "the PDF's rows"
        base = p.lire_base()
        matieres = {m["code"]: m for m in base["matieres"]}
        places = [c for c in base["cours"] if c["place"]]
        lignes = lignes_pdf(mots_pdf(pdf))
        premieres, titres, colonnes_page = [], None, {}
        for page, ligne in lignes:
            if any(m[5] == TITRE_MATIERE for m in ligne):
                if page not in colonnes_page:
                    colonnes_page[page] = colonnes(pdf, page, ligne)
                titres = colonnes_page[page]
                continue
            # Above a page's heading (its header and title) nothing is a row.
            if titres is None or page not in colonnes_page:
                continue
            textes = {titre: texte_colonne(ligne, gauche, droite) for titre, gauche, droite in titres}
            if textes.get(TITRE_MATIERE):
                premieres.append((page, textes))
        if not premieres:
            raise parcours.EchecParcours("no row of the PDF names a subject")
        p.noter("%d rows with a subject over %d pages; columns %s" % (
            len(premieres), max(pg for pg, _ in premieres), [t for t, _, _ in titres]))

        # Each row's course: one of the base's placed courses whose subject,
        # teacher, class and room the row shows.
        def ressource(genres, texte):
            return lambda c: not texte or any(meme_texte(texte, n) for g in genres for n in c["ressources"].get(g, []))
        def place(texte):
            def debut(c):
                jour_heure = "%s %s" % (JOURS[c["jour"]], base["libelles_heures"][c["heure"]])
                return texte.startswith(jour_heure) or meme_texte(texte, jour_heure)
            return lambda c: not texte or debut(c)
        # A column by the start of its title, whole or cut ("Ens.", "Diplô.").
        titre_de = {t[:3].lower(): t for t, _, _ in titres}
        fautes = []
        for page, textes in premieres:
            matiere = textes[TITRE_MATIERE]
            criteres = [ressource(genre, textes.get(titre_de.get(cle), ""))
                        for cle, genre in (("ens", ["professeurs"]),
                                           ("dip", ["classes", "parties_td", "parties_option", "groupes"]),
                                           ("sal", ["salles"]))]
            criteres.append(place(textes.get(titre_de.get("pla"), "")))
            candidats = [c for c in places if all(k(c) for k in criteres)]
            if not any(matiere_entiere(matiere, nom_matiere(matieres, c)) for c in candidats):
                fautes.append("page %d: %r for %s (courses there: %s)" % (
                    page, matiere, {t: v for t, v in textes.items() if v},
                    sorted({nom_matiere(matieres, c) for c in candidats})[:4]))
        if fautes:
            raise parcours.EchecParcours("%d of %d rows print a subject that is not their course's: %s" % (
                len(fautes), len(premieres), "; ".join(fautes[:5])))

        # The subjects printed, counted, are those of the placed courses.
        imprimees = collections.Counter(t[TITRE_MATIERE] for _, t in premieres)
        attendues = collections.Counter(nom_matiere(matieres, c) for c in places if nom_matiere(matieres, c))
        manquantes = []
        for complet, nombre in attendues.items():
            trouve = sum(n for texte, n in imprimees.items() if matiere_entiere(texte, complet))
            if trouve != nombre:
                manquantes.append("%r %d times for %d courses" % (complet, trouve, nombre))
        if manquantes:
            raise parcours.EchecParcours("the subjects printed are not the courses': %s" % "; ".join(manquantes[:6]))
        p.noter("%d rows, each its course's subject; %d subjects, each as many times as its placed courses" % (
            len(premieres), len(attendues)))

        # The print's own order: its first sort key is the place (day, then
        # start hour), whatever the screen's order; the courses without a
        # place print no day.
        p.etape = "the rows' order"
        if "pla" not in titre_de:
            raise parcours.EchecParcours("the print has no place column: %s" % [t for t, _, _ in titres])
        # The hours, written on two digits, are ordered as texts.
        def rang(texte):
            mots = texte.split()
            if not mots:
                return None
            jour = mots[0].rstrip(".")
            jours = [j for j in JOURS if j == jour or (mots[0].endswith(".") and jour and j.startswith(jour))]
            if len(jours) != 1:
                return None
            heure = mots[1].rstrip(".") if len(mots) > 1 else ""
            return (JOURS.index(jours[0]), heure)
        # The place whole: the day, the start and the end hours.
        coupees = [t[titre_de["pla"]] for _, t in premieres
                   if t.get(titre_de["pla"]) and not re.match(r"^\w+ \d\dh\d\d - \d\dh\d\d$", t[titre_de["pla"]])]
        if coupees:
            raise parcours.EchecParcours("%d places are not printed whole: %s" % (len(coupees), coupees[:5]))
        rangs = [(r, page) for r, page in ((rang(t.get(titre_de["pla"], "")), page) for page, t in premieres)
                 if r is not None]
        desordres = ["page %d: %s %s after %s %s" % (page, JOURS[r[0]], r[1], JOURS[a[0]], a[1])
                     for (a, _), (r, page) in zip(rangs, rangs[1:]) if r < a]
        if len(rangs) < len(places) // 2 or desordres:
            raise parcours.EchecParcours("%d rows with a place, out of order: %s"
                                         % (len(rangs), "; ".join(desordres[:5])))
        p.noter("%d rows in the order of their places" % len(rangs))


if __name__ == "__main__":
    parcours.lancer(parcours_impression_liste_cours)
