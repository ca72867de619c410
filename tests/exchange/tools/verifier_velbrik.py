"""exchange-tool velbrik: the nineteen files written, the base the same
after the run, also when the run is stopped after the preparation; the
record lengths read from the dBase headers when dbfread is present; with
awkward names every file reads through the strict reader lire_dbase.py and
the classes keep their names, cut to the field, in the OEM page."""
import json, os, subprocess, sys, tempfile

outil = sys.argv[1]
TABLES = ["MATIERE", "CIVILITE", "DISCIPLINE", "PONDERATION", "PROFESSEUR", "GROUPE", "CLASSE", "PARTITION",
          "PARTIE", "SALLE", "RELATIONRESSOURCE", "COURS", "RELATIONCOURS", "JOURFERIE", "CONSTANTE",
          "LIBELLEHEURE", "LIEU", "PAYS", "ELEVE"]
with tempfile.TemporaryDirectory() as d:
    r = json.loads(subprocess.check_output([outil, "velbrik", "--out", d, "--date", "2024-09-02"]))
    assert r["reussi"] and r["egal"], r
    assert r["cours_exportes"] == 6 and r["groupes_crees"] == 2, r
    noms = sorted(os.listdir(d))
    assert noms == sorted("OWK_%s.DBF" % t for t in TABLES), noms
    for t in TABLES:
        with open(os.path.join(d, "OWK_%s.DBF" % t), "rb") as f:
            entete = f.read(32)
        assert entete[0] == 3, t
    try:
        import dbfread
    except ImportError:
        dbfread = None
    if dbfread:
        cours = list(dbfread.DBF(os.path.join(d, "OWK_COURS.DBF"), encoding="cp850"))
        assert len(cours) == 6, len(cours)
with tempfile.TemporaryDirectory() as d:
    r = json.loads(subprocess.check_output([outil, "velbrik", "--out", d, "--date", "2024-09-02", "--fail"]))
    assert not r["reussi"] and r["egal"], r
    assert os.listdir(d) == [], os.listdir(d)
lecteur = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lire_dbase.py")
with tempfile.TemporaryDirectory() as d:
    r = json.loads(subprocess.check_output([outil, "velbrik", "--out", d, "--date", "2024-12-31", "--awkward"]))
    assert r["reussi"] and r["egal"], r
    assert r["cours_exportes"] == 6 and r["groupes_crees"] == 2, r
    lus = {}
    for t in TABLES:
        p = subprocess.run([sys.executable, lecteur, os.path.join(d, "OWK_%s.DBF" % t)], capture_output=True, text=True)
        assert p.returncode == 0, (t, p.stdout, p.stderr)
        lus[t] = p.stdout
    def cellule(texte):
        return "[" + texte.encode("utf-8").hex() + "]"
    # The OEM page has neither the euro sign nor the oe ligature.
    for nom in ['6A, "l\u00e9gumes"; \\ ??', "6B\r\nsuite\tTAB", "  6C"]:
        assert cellule(nom) in lus["CLASSE"], (nom, lus["CLASSE"])
    assert cellule("\u00e9" * 30) in lus["PROFESSEUR"], lus["PROFESSEUR"]
print("ok")
