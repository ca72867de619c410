"""Teachers imported from text files as their users write them: one in
UTF-8 (as text editors and spreadsheets write it) naming "Müller", "Núñez"
and "Lefébure", and a fourth teacher whose name holds a character the base
cannot store ("Wałęsa"); one in Windows-1252 naming "Dubœuf", "Çelik" and
"Nørgaard". On the teachers tab, Fichier > Importer un fichier texte...
for each: the preview shows the names as written; "Importer" reports three
teachers created, and for the UTF-8 file its fourth line not imported,
named with its reason. The base saved: read back, it holds the six names
exactly, its resources' file their Windows-1252 bytes, and nothing of the
line refused."""

import os

import parcours

IMPORT = "Importation de données"
UTF8 = [("M.", "MU", "Müller", "Anna"), ("Mme", "NU", "Núñez", "José"), ("M.", "LE", "Lefébure", "Émile")]
REFUSE = ("M.", "WA", "Wałęsa", "Lech")
CP1252 = [("M.", "DB", "Dubœuf", "Gaël"), ("Mme", "CE", "Çelik", "Aylin"), ("M.", "NO", "Nørgaard", "Søren")]


def ligne(enseignant):
    """The import's default columns: civility, code, name, maiden name, first name."""
    civilite, code, nom, prenom = enseignant
    return "\t".join([civilite, code, nom, "", prenom]) + "\r\n"


def bouton(f, texte):
    return f.un(texte=texte, classe="TQSbsSkinButton")


def importer(p, fichier, enseignants, refuse):
    nom = os.path.basename(fichier)
    p.etape = "import window " + nom
    p.menu("Fichier", "Importer un fichier texte...")
    p.choisir_fichier(fichier)
    p.attendre_fenetre(titre=IMPORT, active=True)
    if not p.fenetre(titre=IMPORT).un(texte="Tabulation").coche:
        p.cliquer(p.fenetre(titre=IMPORT).un(texte="Tabulation"))
    noms = [e[2] for e in enseignants]
    p.attendre(lambda: all(n in p.textes_fenetre(p.fenetre(titre=IMPORT)) for n in noms), 30,
               "the preview of %s does not show %s" % (nom, noms))
    p.capture("apercu-" + nom)
    apercu = p.textes_fenetre(p.fenetre(titre=IMPORT))
    for mal in ("Ã", "Å"):
        if mal in apercu:
            raise parcours.EchecParcours("the preview of %s shows %r: %r" % (nom, mal, apercu))
    p.cliquer(bouton(p.fenetre(titre=IMPORT), "Importer"))
    p.etape = "import report " + nom
    bilan = " ".join(p.fermer_message())
    p.noter("after the import of %s: %r" % (nom, bilan))
    if "3 enseignants créés" not in bilan:
        raise parcours.EchecParcours("the import of %s reports %r" % (nom, bilan))
    if refuse and ("1 ligne n'a pas été importée" not in bilan or "ligne 4 du fichier" not in bilan
                   or "caractère que la base ne peut pas enregistrer" not in bilan):
        raise parcours.EchecParcours("the line of %s with %r is not named as refused: %r" % (nom, refuse[2], bilan))
    # The format changed: the window may offer to save it.
    p.fermer_sans_enregistrer(IMPORT)


def parcours_import_codages():
    with parcours.Parcours("import_codages") as p:
        p.demarrer()
        avant = {(r["nom"], r["prenom"]) for r in p.base_initiale["ressources"]["professeurs"]}
        utf8 = os.path.join(p.dossier, "enseignants-utf8.txt")
        with open(utf8, "w", encoding="utf-8", newline="") as f:
            f.write("".join(ligne(e) for e in UTF8 + [REFUSE]))
        ansi = os.path.join(p.dossier, "enseignants-windows.txt")
        with open(ansi, "w", encoding="cp1252", newline="") as f:
            f.write("".join(ligne(e) for e in CP1252))
        p.ouvrir_onglet("PROFESSEURS")
        importer(p, utf8, UTF8, REFUSE)
        importer(p, ansi, CP1252, None)

        p.enregistrer()
        p.quitter(reponse="Non")
        p.etape = "saved base"
        apres = {(r["nom"], r["prenom"]) for r in p.lire_base()["ressources"]["professeurs"]} - avant
        attendus = {(e[2], e[3]) for e in UTF8 + CP1252}
        if apres != attendus:
            raise parcours.EchecParcours("the saved base's new teachers are %s, not %s" % (sorted(apres),
                                                                                         sorted(attendus)))
        with open(os.path.join(os.path.dirname(p.base), "Exemple.RES"), "rb") as f:
            octets = f.read()
        for e in UTF8 + CP1252:
            if e[2].encode("cp1252") not in octets:
                raise parcours.EchecParcours("the resources' file lacks %r in Windows-1252" % e[2])
            if e[2].encode("utf-8") in octets:
                raise parcours.EchecParcours("the resources' file holds %r in UTF-8" % e[2])
        for morceau in (b"Wa??sa", b"Wa\xc5\x82"):
            if morceau in octets:
                raise parcours.EchecParcours("the resources' file holds %r of the refused line" % morceau)
        p.noter("the saved base holds %s" % sorted(apres))


if __name__ == "__main__":
    parcours.lancer(parcours_import_codages)
